#include "tools/ReproductorPgn.h"

#include <algorithm>
#include <cctype>

#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"

namespace {

constexpr std::string_view CIFRAS = "0123456789";

// Takes a move number and its dots off the front of a word such as 12.e4, and returns the number.
std::string_view SacaNumero(std::string_view& palabra) {
    std::string_view numero;
    if (!palabra.starts_with('0')) numero = palabra.substr(0, palabra.find_first_not_of(CIFRAS));
    palabra.remove_prefix(std::min(palabra.find_first_not_of('.', numero.size()), palabra.size()));
    return numero;
}

// The move in a word, without its annotations. Empty if the word is only annotation, such as $14,
// !? or +/-.
std::string JugadaDe(std::string_view palabra) {
    if (palabra == "--") return std::string(palabra);  // a pass, which cannot be played
    palabra = palabra.substr(0, std::min(palabra.find_first_of("$!?+#"), palabra.find("e.p.")));
    if (std::ranges::none_of(palabra, [](unsigned char c) { return std::isalnum(c); })) return "";

    std::string jugada(palabra);
    // Written as e8N, the promotion would be taken for any, and so for a queen.
    const std::size_t letra = jugada.size() - 1;
    const bool corta = letra == 2 || (letra == 4 && jugada[1] == 'x');
    if (corta && IsOneOf(jugada[letra], "NBRQ")) jugada.insert(letra, 1, '=');
    return jugada;
}

}  // namespace

void CReproductorPGN::Partida(std::string_view texto, int resultado) {
    Resultado = resultado;
    PartidaGlobal.NuevaPartida();
    TextosJugadas.clear();
    JugadasCompletas = 0;

    for (std::string_view palabra; !(palabra = TakeWord(texto, BLANCOS_PGN)).empty();) {
        if (EsResultado(palabra)) return;
        const std::string_view numero = SacaNumero(palabra);
        if (!numero.empty() && !CompruebaNumero(numero)) return;
        const std::string jugada = JugadaDe(palabra);
        if (!jugada.empty() && !Juega(jugada)) return;
    }
}

bool CReproductorPGN::CompruebaNumero(std::string_view numero) const {
    if (numero == std::to_string(JugadasCompletas + 1)) return true;
    if (PartidaGlobal.DameTurno() == NEGRAS) {
        Log("Error de color en jugada %s\n", std::string(numero).c_str());
        return false;
    }
    // A game that does not begin with move 1 began from some other position.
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
