// The vocabulary of chess: colours, pieces, squares and castling.
#pragma once

// White, Black, and the colour of an empty square.
constexpr int BLANCAS = 0, NEGRAS = 1, SIN_COLOR = 2;

// The opponent.
constexpr int Rival(int color) { return color ^ 1; }

// None, pawn, knight, bishop, rook, queen, king.
constexpr int NINGUNA = 0, PEON = 1, CABALLO = 2, ALFIL = 3, TORRE = 4, DAMA = 5, REY = 6;

// clang-format off
enum : int {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
};
// clang-format on
constexpr int SIN_CASILLA = -1;  // no square

// The file and the rank of a square (casilla), 0 to 7, and the square they name.
constexpr int Columna(int casilla) { return casilla & 7; }
constexpr int Fila(int casilla) { return casilla >> 3; }
constexpr int Casilla(int columna, int fila) { return 8 * fila + columna; }

constexpr bool EnTablero(int columna, int fila) {
    return columna >= 0 && columna < 8 && fila >= 0 && fila < 8;
}

// The square that a file letter and a rank digit name, or SIN_CASILLA.
constexpr int LeeCasilla(char letra, char cifra) {
    return EnTablero(letra - 'a', cifra - '1') ? Casilla(letra - 'a', cifra - '1') : SIN_CASILLA;
}

// Writes the two characters of a square and returns the place after them.
constexpr char* EscribeCasilla(char* texto, int casilla) {
    *texto++ = static_cast<char>('a' + Columna(casilla));
    *texto++ = static_cast<char>('1' + Fila(casilla));
    return texto;
}

// The same square on the board turned upside down.
constexpr int Espejo(int casilla) { return casilla ^ 56; }

// The rank as `color` counts it, from 0 for its own back rank.
constexpr int FilaRelativa(int color, int casilla) {
    return Fila(color == BLANCAS ? casilla : Espejo(casilla));
}
constexpr int FILA_INICIAL = 1, FILA_AL_PASO = 5, FILA_SEPTIMA = 6, FILA_CORONACION = 7;

// What one step of a pawn adds to its square.
constexpr int Avance(int color) { return color == BLANCAS ? 8 : -8; }

// Castling rights are kept as losses: a set bit says that this rook or king may castle no more.
constexpr int TORRE_A1 = 0x01, TORRE_H1 = 0x02, TORRE_A8 = 0x10, TORRE_H8 = 0x20;
constexpr int REY_MOVIDO[2] = {0x04, 0x08};
constexpr int SIN_ENROQUES = 0x3F;

// One of the four ways to castle.
struct Enroque {
    char Letra;    // in FEN
    int Derechos;  // the loss bits that must be clear
    int ReyDesde, ReyHasta;
    int TorreDesde, TorreHasta;
};

constexpr int CORTO = 0, LARGO = 1;  // king side, queen side

// By colour and side.
constexpr Enroque ENROQUES[2][2] = {
    {{'K', REY_MOVIDO[BLANCAS] | TORRE_H1, E1, G1, H1, F1},
     {'Q', REY_MOVIDO[BLANCAS] | TORRE_A1, E1, C1, A1, D1}},
    {{'k', REY_MOVIDO[NEGRAS] | TORRE_H8, E8, G8, H8, F8},
     {'q', REY_MOVIDO[NEGRAS] | TORRE_A8, E8, C8, A8, D8}},
};

// The most men a side may have, with room for composed positions. Promotion cannot raise the
// number, and no man has more moves than a queen's 27, so no list can overflow.
constexpr int MAX_PIEZAS = 20;
constexpr int MAX_JUGADAS = 27 * MAX_PIEZAS;
