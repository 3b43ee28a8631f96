// Setting up a game and playing moves in it, and the reports on a search.
#include "search/Partida.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Print.h"
#include "common/Text.h"
#include "search/InfoLine.h"

CPartida PartidaGlobal;
CMedia NodeDepthFase[33][16];

CPartida::CPartida() { NuevaPartida(); }

// SetPosicion leaves the list of possible moves alone, so it is made here; JuegaJugada makes its
// own before each move.
void CPartida::NuevaPartida() {
    SetPosicion(StartPosFen);
    Tablero.CalculaJugadasPosibles();
}

void CPartida::SetPosicion(std::string_view texto) {
    Tablero.LeeFen(texto);
    NumJugadasPartida = 0;
}

int CPartida::JuegaJugada(std::string_view texto) {
    Tablero.CalculaJugadasPosibles();
    // The side to move decides whose king squares a castling text stands for; from here on it
    // travels as the king's own move.
    if (const Enroque* enroque = LeeEnroque(texto, Tablero.Turno)) {
        // With the king elsewhere, the same coordinates could move a rook or a queen.
        if (Tablero.Rey[Tablero.Turno] == enroque->ReyDesde) {
            texto = JugadaATexto(CJugada::Nueva(REY, enroque->ReyDesde, enroque->ReyHasta));
        }
    }
    const int resultado = Tablero.MueveCoordenadas(texto);

    // Runs after the move, so a king that has just moved is seen: its mark brings in the Derechos
    // bits of that colour's castlings too.
    for (const int color : {BLANCAS, NEGRAS}) {
        if (!(Tablero.Enroques & REY_MOVIDO[color])) continue;
        for (const Enroque& enroque : ENROQUES[color]) Tablero.Enroques |= enroque.Derechos;
    }
    ++NumJugadasPartida;
    return resultado;
}

void CPartida::JuegaLista(std::string_view texto) {
    // TakeWord eats words off the front of texto, and the empty word at its end stops the loop.
    for (std::string_view jugada; !(jugada = TakeWord(texto, " #,\t\n")).empty();) {
        JuegaJugada(jugada);
    }
}

int CPartida::CuentaRepeticiones(std::uint64_t clave) const {
    // NumJugadasPartida can grow past the array, so the search stops at its last slot.
    const std::uint64_t* fin = ClavesPartida + std::min(NumJugadasPartida, MAX_CLAVES_PARTIDA);
    return std::find(ClavesPartida, fin, clave) != fin;
}

int CPartida::EsRepeticion(std::uint64_t clave) const {
    const auto enLaLinea = static_cast<int>(std::count(PilaClaves, PilaClaves + Ply, clave));
    return enLaLinea ? enLaLinea : CuentaRepeticiones(clave);
}

void CPartida::ImprimeInfo(int valor, const char* variante) const {
    if (Profundidad < ProfundidadInfo) return;
    // Both times are at least 1 because they serve as divisors. From 2000000 nodes on, whole
    // seconds are used: 3000000 nodes in 2500 ms count as 2 seconds, and give 1500000.
    const int milisegundos = std::max(ClockMs() - TiempoInicio, 1);
    const int segundos = std::max(milisegundos / 1000, 1);
    InfoLine linea{.Depth = Profundidad,
                   .SelDepth = ProfundidadSel,
                   .Pv = variante,
                   .Centipawns = valor,
                   .Nodes = Nodos,
                   .Nps = Nodos >= 2000000 ? Nodos / segundos : Nodos * 1000 / milisegundos,
                   .TimeMs = milisegundos};
    // The sign follows valor, so being mated comes out negative: -29996 gives -30000 + 29996 = -4
    // plies, shown as mate -2.
    const int plies = (valor > 0 ? MATE : -MATE) - valor;
    if (EsMate(valor) && plies != 0) linea.MateIn = plies / 2;
    linea.Print();
}

void ImprimeNodeDepthFase() {
    Print("int NodeDepthFase[33][16] = {\n");
    for (const auto& fase : NodeDepthFase) {
        Print(" {");
        // A cell without cases prints as 1, which also avoids dividing by zero.
        for (const CMedia& media : fase) Print("%d,", media.Casos ? media.Suma / media.Casos : 1);
        Print(" },\n");
    }
    Print("};\n");
}
