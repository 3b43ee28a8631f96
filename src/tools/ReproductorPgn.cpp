#include "tools/ReproductorPgn.h"

#include <algorithm>
#include <cctype>

#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"
#include "tools/NormalizaJugada.h"

namespace {

constexpr std::string_view CIFRAS = "0123456789";
// Dots, check signs and marks such as !? end a word just as blanks do.
constexpr std::string_view SEPARADORES = " \t\r\n.+#!?";

// Takes the digits that begin a word off it.
std::string_view SacaCifras(std::string_view& palabra) {
    const std::string_view cifras = palabra.substr(0, palabra.find_first_not_of(CIFRAS));
    palabra.remove_prefix(cifras.size());
    return cifras;
}

// Signs such as = or +/-, N for a novelty, and ep or e.p. after a capture en passant.
bool EsAnotacion(std::string_view palabra) {
    if (palabra == "--") return false;  // a pass: a move, though not one that can be played
    return palabra == "N" || palabra == "ep" || palabra == "e" || palabra == "p" ||
           std::ranges::none_of(palabra, [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

void CReproductorPGN::Partida(std::string_view texto, int resultado) {
    Resultado = resultado;
    PartidaGlobal.NuevaPartida();
    TextosJugadas.clear();
    JugadasCompletas = 0;

    for (std::string_view palabra; !(palabra = TakeWord(texto, SEPARADORES)).empty();) {
        if (EsResultado(palabra)) return;
        if (palabra[0] == '$') {  // a numbered annotation
            palabra.remove_prefix(1);
            SacaCifras(palabra);
        } else if (palabra[0] >= '1' && palabra[0] <= '9') {  // 0 begins castling
            if (!CompruebaNumero(std::string(SacaCifras(palabra)))) return;
        }
        if (!EsAnotacion(palabra) && !Juega(NormalizaJugada(palabra))) return;
    }
}

bool CReproductorPGN::CompruebaNumero(const std::string& numero) const {
    if (numero == std::to_string(JugadasCompletas + 1)) return true;
    // A new number with Black to move means that Black's move is missing.
    if (PartidaGlobal.DameTurno() == NEGRAS) {
        Log("Error de color en jugada %s\n", numero.c_str());
        return false;
    }
    // A slip in White's numbers is harmless, but a game that opens with a later number began from
    // some other position.
    return JugadasCompletas > 0;
}

bool CReproductorPGN::Juega(const std::string& jugada) {
    ColorJugada = PartidaGlobal.DameTurno();
    if (!PartidaGlobal.Tablero.MueveSAN(jugada)) {
        Log("Error en Movimiento %s\n", jugada.c_str());
        return false;
    }
    if (ColorJugada == BLANCAS) TextosJugadas.emplace_back();
    TextosJugadas.back()[ColorJugada] = jugada;
    Posicion();
    if (ColorJugada == NEGRAS) ++JugadasCompletas;
    return !Parar;
}
