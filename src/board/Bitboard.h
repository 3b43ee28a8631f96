// Sets of squares, one bit each, and the attacks of the pieces on them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/Ajedrez.h"

using Bitboard = std::uint64_t;

constexpr Bitboard A_FILE = 0x0101010101010101, B_FILE = A_FILE << 1, H_FILE = A_FILE << 7;

constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
constexpr bool Holds(Bitboard set, int square) { return (set >> square) & 1; }
constexpr Bitboard RankMask(int rank) { return Bitboard{0xFF} << 8 * rank; }

// One of the ranks as `color` counts them.
constexpr Bitboard RelativeRankMask(int color, int rank) {
    return RankMask(color == BLANCAS ? rank : 7 - rank);
}

// The table of rule(0) ... rule(SIZE - 1).
template <int SIZE>
constexpr auto Tabulate(auto rule) {
    std::array<decltype(rule(0)), SIZE> table{};
    for (int i = 0; i < SIZE; ++i) table[i] = rule(i);
    return table;
}

// The squares on both sides of `square` along one direction, up to the first occupied one. This
// slow walk defines the tables; the search looks its answers up.
constexpr Bitboard Slide(int square, int fileStep, int rankStep, Bitboard occupied = 0) {
    Bitboard reached = 0;
    for (const int way : {1, -1}) {
        int file = Columna(square), rank = Fila(square);
        while (EnTablero(file += way * fileStep, rank += way * rankStep)) {
            reached |= Bit(Casilla(file, rank));
            if (Holds(occupied, Casilla(file, rank))) break;
        }
    }
    return reached;
}

inline constexpr auto SquareMask = Tabulate<64>(Bit);
inline constexpr auto SquareClear = Tabulate<64>([](int square) { return ~Bit(square); });

// The two diagonals through a square, the square included: a1-h8 and h1-a8.
inline constexpr auto diagonalMask =
    Tabulate<64>([](int square) { return Slide(square, 1, 1) | Bit(square); });
inline constexpr auto antidiagMask =
    Tabulate<64>([](int square) { return Slide(square, -1, 1) | Bit(square); });

// A slider's attacks along one line, by [occupancy of the six inner squares][its own place]. The
// end squares are left out of the index because they block nothing.
inline constexpr auto firstRankAttacks = Tabulate<64>([](int inner) {
    return Tabulate<8>([inner](int file) {
        return static_cast<std::uint8_t>(Slide(file, 1, 0, static_cast<Bitboard>(inner) << 1));
    });
});

// The same, repeated on all eight ranks, so that a mask can cut any diagonal out of it.
inline constexpr auto fillUpAttacks = Tabulate<64>([](int inner) {
    return Tabulate<8>([inner](int file) { return firstRankAttacks[inner][file] * A_FILE; });
});

// The same along the a-file, with a7 as the lowest bit of the index and a2 as the highest.
inline constexpr auto aFileAttacks = Tabulate<64>([](int inner) {
    Bitboard occupied = 0;
    for (int i = 0; i < 6; ++i) occupied |= static_cast<Bitboard>(inner >> i & 1) << (A7 - 8 * i);
    return Tabulate<8>([occupied](int rank) { return Slide(Casilla(0, rank), 0, 1, occupied); });
});

inline Bitboard RankAttacks(Bitboard occupied, int square) {
    const int shift = square & 56;
    return Bitboard{firstRankAttacks[occupied >> (shift + 1) & 63][Columna(square)]} << shift;
}

// Here and on the diagonals, one multiplication gathers the line's inner squares in the top bits.
inline Bitboard FileAttacks(Bitboard occupied, int square) {
    constexpr Bitboard C2_TO_H7 = 0x0080402010080400;
    const Bitboard inner = (occupied >> Columna(square) & A_FILE) * C2_TO_H7 >> 58;
    return aFileAttacks[inner][Fila(square)] << Columna(square);
}

inline Bitboard AttacksAlong(Bitboard diagonal, Bitboard occupied, int square) {
    return fillUpAttacks[(occupied & diagonal) * B_FILE >> 58][Columna(square)] & diagonal;
}

inline Bitboard DiagAttacks(Bitboard occupied, int square) {
    return AttacksAlong(diagonalMask[square], occupied, square);
}

inline Bitboard AntiDiagAttacks(Bitboard occupied, int square) {
    return AttacksAlong(antidiagMask[square], occupied, square);
}

// Attacks on an empty board, by [piece][square]. Pawns have a row for each colour; row 0 holds
// only the mark that the table has been built.
extern Bitboard AttackTable[8][64];
constexpr int PawnRow(int color) { return color == BLANCAS ? 7 : 1; }

// Builds AttackTable, once. Every board's constructor asks for it, the first of them before main.
void InicializaTablasAtaque();

// The attacks of a knight, bishop, rook, queen or king.
template <int PIECE>
inline Bitboard PieceAttacks(Bitboard occupied, int square) {
    if constexpr (PIECE == ALFIL) {
        return DiagAttacks(occupied, square) | AntiDiagAttacks(occupied, square);
    } else if constexpr (PIECE == TORRE) {
        return RankAttacks(occupied, square) | FileAttacks(occupied, square);
    } else if constexpr (PIECE == DAMA) {
        return PieceAttacks<ALFIL>(occupied, square) | PieceAttacks<TORRE>(occupied, square);
    } else {
        return AttackTable[PIECE][square];
    }
}

inline Bitboard PawnAttacks(int color, int square) { return AttackTable[PawnRow(color)][square]; }

// The squares from which a pawn of `color` attacks `square`.
inline Bitboard PawnAttackers(int color, int square) { return PawnAttacks(Rival(color), square); }

// Everything that a whole set of pawns attacks.
constexpr Bitboard AllPawnAttacks(int color, Bitboard pawns) {
    const Bitboard east = pawns & ~H_FILE, west = pawns & ~A_FILE;
    return color == BLANCAS ? east << 9 | west << 7 : east >> 7 | west >> 9;
}

// Multiplying a single bit by this number leaves a different pattern in the top five bits for each.
constexpr std::uint32_t DE_BRUIJN = 0x0E89B2BE;
inline constexpr auto DeBruijnIndex = [] {
    std::array<int, 32> index{};
    for (int bit = 0; bit < 32; ++bit) index[DE_BRUIJN << bit >> 27] = bit;
    return index;
}();

// The lowest square of a set in 32-bit arithmetic, for processors without a 64-bit bit scan.
constexpr int LsbByHalves(Bitboard set) {
    const int offset = static_cast<std::uint32_t>(set) != 0 ? 0 : 32;
    const auto half = static_cast<std::uint32_t>(set >> offset);
    return offset + DeBruijnIndex[(half & -half) * DE_BRUIJN >> 27];
}

// Takes the lowest square out of the set. An empty set gives h8.
constexpr int PopLsb(Bitboard& set) {
    const Bitboard before = set;
    set &= set - 1;
    if constexpr (sizeof(void*) < sizeof(Bitboard)) return LsbByHalves(before);
    return before != 0 ? std::countr_zero(before) : H8;
}

// The highest set bit: -1023 for no bit, as the exponent of a double has it.
int MsbByDouble(std::uint32_t value);
// The highest square, or 0 for an empty set.
int Msb64(Bitboard set);
inline int Popcount64(Bitboard set) { return std::popcount(set); }

// Appends the constant tables to the log as source text.
void PrintAttackTables();
