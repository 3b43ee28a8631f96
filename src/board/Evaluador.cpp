/*
 * Scores a position as material plus square bonuses, counted for White and against Black. The
 * tables are built at compile time, with piece value and bonus already added and Black's entries
 * mirrored and negated, so scoring is a plain sum of lookups. Preparing a board points its Pst at
 * the tables that fit its present material, then walks the bitboards to fill Puntos. Pst has to be
 * set before anything sums through it.
 */
#include "board/Evaluador.h"

#include <cassert>

bool ufo_eval = true;

namespace {

using Valores = std::array<int, 7>;
using Bonos = std::array<int, 64>;
using Tablas = std::array<Bonos, 7>;

// Turns a table written as White sees the board, eighth rank first, into one indexed by square.
constexpr Bonos DesdeArriba(const Bonos& dibujo) {
    // Square a1 is 0 and reads entry 56, the start of the last row written; e2, square 12, reads
    // entry 52, which is -20 for a pawn.
    return Tabulate<64>([&](int casilla) { return dibujo[Espejo(casilla)]; });
}

// Pawn, knight, bishop, rook and queen in centipawns. A king has no price.
constexpr Valores ValoresEstandar = {100, 320, 330, 500, 900, 0, 0};

// The king takes two slots, after the five other pieces in 0 to 4; both have the value 0 in
// Valores.
constexpr int REY_MEDIO_JUEGO = 5, REY_FINAL = 6;

// clang-format off
constexpr Tablas TablasPosicionales = {
    DesdeArriba({  // pawn
          0,   0,   0,   0,   0,   0,   0,   0,
         50,  50,  50,  50,  50,  50,  50,  50,
         10,  10,  20,  30,  30,  20,  10,  10,
          5,   5,  10,  25,  25,  10,   5,   5,
          0,   0,   0,  20,  20,   0,   0,   0,
          5,  -5, -10,   0,   0, -10,  -5,   5,
          5,  10,  10, -20, -20,  10,  10,   5,
          0,   0,   0,   0,   0,   0,   0,   0,
    }),
    DesdeArriba({  // knight
        -50, -40, -30, -30, -30, -30, -40, -50,
        -40, -20,   0,   0,   0,   0, -20, -40,
        -30,   0,  10,  15,  15,  10,   0, -30,
        -30,   5,  15,  20,  20,  15,   5, -30,
        -30,   0,  15,  20,  20,  15,   0, -30,
        -30,   5,  10,  15,  15,  10,   5, -30,
        -40, -20,   0,   5,   5,   0, -20, -40,
        -50, -40, -30, -30, -30, -30, -40, -50,
    }),
    DesdeArriba({  // bishop
        -20, -10, -10, -10, -10, -10, -10, -20,
        -10,   0,   0,   0,   0,   0,   0, -10,
        -10,   0,   5,  10,  10,   5,   0, -10,
        -10,   5,   5,  10,  10,   5,   5, -10,
        -10,   0,  10,  10,  10,  10,   0, -10,
        -10,  10,  10,  10,  10,  10,  10, -10,
        -10,   5,   0,   0,   0,   0,   5, -10,
        -20, -10, -10, -10, -10, -10, -10, -20,
    }),
    DesdeArriba({  // rook
          0,   0,   0,   0,   0,   0,   0,   0,
         10,  10,  10,  10,  10,  10,   5,   0,
          0,   0,   0,   0,   0,   0,  -5,   5,
          0,   0,   0,   0,   0,   0,  -5,  -5,
          0,   0,   0,   0,   0,   0,  -5,  -5,
          0,   0,   0,   0,   0,   0,  -5,  -5,
          0,   0,   0,   0,   0,   0,  -5,  -5,
          0,   3,   4,   5,   5,   0,   0,  -5,
    }),
    DesdeArriba({  // queen
        -10, -10,  -5,  -5, -10, -10, -20,   0,
          0,   0,   0,   0,   0,   0, -10, -20,
          0,   5,   5,   5,   5,   0, -10, -10,
          0,   5,   5,   5,   5,   0,  -5, -10,
          0,   5,   5,   5,   5,   0,  -5,  -5,
          5,   5,   5,   5,   5,   0, -10,   0,
          0,   5,   0,   0,   0,   0, -10, -10,
        -20, -10, -10,  -5,  -5, -10, -10, -30,
    }),
    DesdeArriba({  // king in the middle game
        -30, -40, -40, -50, -50, -40, -40, -30,
        -30, -40, -40, -50, -50, -40, -40, -30,
        -30, -40, -40, -50, -50, -40, -40, -30,
        -30, -40, -40, -50, -50, -40, -40, -30,
        -20, -30, -30, -40, -40, -30, -30, -20,
        -10, -20, -20, -20, -20, -20, -20, -10,
         20,  20,   0,   0,   0,   0,  20,  20,
         20,  30,  10,   0,   0,  10,  30,  20,
    }),
    DesdeArriba({  // king in the end game
        -40, -30, -20, -20, -30, -40, -50,   0,
        -20, -10,   0,   0, -10, -20, -30, -50,
        -10,  20,  30,  30,  20, -10, -30, -30,
        -10,  30,  40,  40,  30, -10, -30, -30,
        -10,  30,  40,  40,  30, -10, -30, -30,
        -10,  20,  30,  30,  20, -10, -30, -30,
        -30,   0,   0,   0,   0, -30, -30, -30,
        -50, -30, -30, -30, -30, -30, -30, -80,
    }),
};
// clang-format on

// The second set has no values of its own.
constexpr Valores ValoresUfo = ValoresEstandar;
constexpr Tablas TablasPosicionalesUfo = TablasPosicionales;

// It is a middle game while either side has a queen, and a rook or two minor pieces to help her.
bool EsMedioJuego(const CDiagrama& tablero) {
    for (const int color : {BLANCAS, NEGRAS}) {
        // Knights and bishops are counted together, so one of each will do. Queen and helpers must
        // belong to the same side; a queen with one bishop and pawns is not enough.
        const Bitboard menores = tablero.Piezas[CABALLO][color] | tablero.Piezas[ALFIL][color];
        if (tablero.Piezas[DAMA][color] &&
            (tablero.Piezas[TORRE][color] || Popcount64(menores) >= 2)) {
            return true;
        }
    }
    return false;
}

// A board's table: material and bonus in one entry, Black's mirrored and negative.
struct TablaPst {
    ValoresPieza Entradas[REY + 1] = {};

    constexpr TablaPst(const Valores& valores, const Tablas& tablas, int tablaRey) {
        for (int pieza = PEON; pieza <= REY; ++pieza) {
            // Other pieces map to their slot by order; for the king the caller picks slot 5 or 6,
            // the one difference between the two tables of a set.
            const int tabla = pieza == REY ? tablaRey : pieza - PEON;
            for (int casilla = A1; casilla <= H8; ++casilla) {
                const int valor = valores[tabla] + tablas[tabla][casilla];
                Entradas[pieza][BLANCAS][casilla] = valor;
                // With a knight on f3 worth 320 + 10 = 330 for White, the entry for Black's knight
                // on f6 is -330.
                Entradas[pieza][NEGRAS][Espejo(casilla)] = -valor;
            }
        }
    }
};

template <const Valores& VALORES, const Tablas& TABLAS>
void EligeTabla(CDiagrama& tablero) {
    // Both tables are static, so the one that Pst refers to outlives this call.
    static constexpr TablaPst MEDIO_JUEGO(VALORES, TABLAS, REY_MEDIO_JUEGO);
    static constexpr TablaPst FINAL(VALORES, TABLAS, REY_FINAL);
    tablero.Pst = (EsMedioJuego(tablero) ? MEDIO_JUEGO : FINAL).Entradas;
}

}  // namespace

void PreparaTablasEstandar(CDiagrama& tablero) {
    EligeTabla<ValoresEstandar, TablasPosicionales>(tablero);
}

void PreparaTablasUfo(CDiagrama& tablero) {
    EligeTabla<ValoresUfo, TablasPosicionalesUfo>(tablero);
}

void CEvaluador::PreparaTablas(CDiagrama& tablero) const {
    if (ufo_eval) {
        PreparaTablasUfo(tablero);
    } else {
        PreparaTablasEstandar(tablero);
    }
    // This reads Pst, so it has to come after the choice of tables. The two free functions above
    // change the tables alone and leave Puntos as it was.
    tablero.RecalculaPST();
}

// Fire's results already carry their sign, so adding both colours gives White minus Black: a white
// pawn on e4 and a black one on e5 add 120 and -120 and cancel.
void CDiagrama::RecalculaPST() {
    Puntos = 0;
    for (int pieza = PEON; pieza <= REY; ++pieza) {
        for (const int color : {BLANCAS, NEGRAS})
            Puntos += Fire(Piezas[pieza][color], color, pieza);
    }
}

// Takes one square at a time off its own copy of the bitboard, so an empty one gives 0. The
// squares are not checked against the board: colour and piece only choose the row of Pst.
int CDiagrama::Fire(Bitboard casillas, int color, int pieza) const {
    int suma = 0;
    while (casillas) {
        const int c = PopLsb(casillas);
        assert(c >= 0);
        assert(c < 64);
        suma += Pst[pieza][color][c];
    }
    return suma;
}
