/*
 * Turns a move into coordinate text, and finds the castling that a text spells.
 */
#include "board/Jugada.h"

const char* JugadaATexto(CJugada jugada) {
    thread_local char TextoJugada[10];
    // The inner call writes the origin and returns where the target begins.
    char* fin = EscribeCasilla(EscribeCasilla(TextoJugada, jugada.desglose.f), jugada.desglose.t);
    if (jugada.desglose.corona) *fin++ = LetrasCoronacion[jugada.desglose.corona];
    *fin = '\0';
    return TextoJugada;
}

const Enroque* LeeEnroque(std::string_view texto, int color) {
    constexpr std::string_view GRAFIAS[2][4] = {{"O-O", "0-0", "OO", "00"},
                                                {"O-O-O", "0-0-0", "OOO", "000"}};
    for (const int lado : {CORTO, LARGO}) {
        for (const std::string_view grafia : GRAFIAS[lado]) {
            // The match is exact, so a check sign must be gone first.
            if (texto == grafia) return &ENROQUES[color][lado];
        }
    }
    return nullptr;
}
