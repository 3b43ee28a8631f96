/*
 * Builds the empty-board attack table, finds highest bits, and writes the constant tables to the
 * log. Knights and kings come from a distance rule, sliders from the line lookups with no
 * occupancy, and pawns from whole-set shifts. AttackTable holds zeros until InicializaTablasAtaque
 * has run, so that call must come before any lookup in it.
 */
#include "board/Bitboard.h"

#include <cstdlib>

#include "common/Print.h"

Bitboard AttackTable[8][64];

namespace {

// Setting bit 0 changes no other answer, but makes entry 0 give 0 instead of -1, which would wrap
// in an unsigned byte.
constexpr auto MsbTable = Tabulate<256>([](int byte) {
    return static_cast<std::uint8_t>(std::bit_width(static_cast<unsigned>(byte | 1)) - 1);
});

// The squares whose distance from `square`, in files and in ranks, satisfies `reaches`.
Bitboard Leaps(int square, auto reaches) {
    Bitboard targets = 0;
    for (int to = A1; to <= H8; ++to) {
        if (reaches(std::abs(Columna(to) - Columna(square)), std::abs(Fila(to) - Fila(square)))) {
            targets |= Bit(to);
        }
    }
    return targets;
}

void LogBitboard(const char* before, Bitboard set, const char* after) {
    Log("%s0x%016llxull,%s", before, static_cast<unsigned long long>(set), after);
}

void LogMasks(const char* name, const std::array<Bitboard, 64>& masks) {
    Log("const u64 %s[64] = { \n", name);
    for (const Bitboard mask : masks) LogBitboard("\t ", mask, "\n");
    Log("};\n");
}

void LogRankAttacks() {
    Log("const u8 firstRankAttacks[64][8] = { // [occ64][file] \n");
    for (int inner = 0; inner < 64; ++inner) {
        Log("\t{  // occ == %d \n", inner);
        for (const std::uint8_t attacks : firstRankAttacks[inner]) Log("0x%02x,", attacks);
        Log("\t},\n");
    }
    Log("};\n");
}

void LogLineAttacks(const char* name, const std::array<std::array<Bitboard, 8>, 64>& table) {
    Log("const u64 %s[64][8] = { // [occ64][file] \n", name);
    for (const auto& row : table) {
        Log("\t{ ");
        for (const Bitboard attacks : row) LogBitboard("", attacks, "");
        Log("},\n");
    }
    Log("};\n");
}

}  // namespace

void InicializaTablasAtaque() {
    Bitboard& built = AttackTable[0][0];
    if (built) return;
    for (int square = A1; square <= H8; ++square) {
        for (const int color : {BLANCAS, NEGRAS}) {
            AttackTable[PawnRow(color)][square] = AllPawnAttacks(color, Bit(square));
        }
        AttackTable[CABALLO][square] = Leaps(square, [](int x, int y) { return x * y == 2; });
        AttackTable[ALFIL][square] = PieceAttacks<ALFIL>(0, square);
        AttackTable[TORRE][square] = PieceAttacks<TORRE>(0, square);
        AttackTable[DAMA][square] = PieceAttacks<DAMA>(0, square);
        // The OR is 1 only when neither distance exceeds 1 and they are not both 0, which leaves
        // out the king's own square.
        AttackTable[REY][square] = Leaps(square, [](int x, int y) { return (x | y) == 1; });
    }
    built = 1;
}

int MsbByDouble(std::uint32_t value) {
    constexpr int MANTISSA_BITS = 52, EXPONENT_BIAS = 1023;
    // A double holds every 32-bit value exactly, so no rounding can raise the exponent. The value
    // 10 is 1.25 * 2^3, stored with exponent 1026, and gives 3.
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(value));
    return static_cast<int>(bits >> MANTISSA_BITS) - EXPONENT_BIAS;
}

int Msb64(Bitboard set) {
    int offset = 0;
    // Halves the search until at most eight bits remain to index the table. For bit 42 the offset
    // goes to 32, stays there at width 16, becomes 40, and MsbTable[4] adds 2.
    for (const int width : {32, 16, 8}) {
        if (set >> (offset + width)) offset += width;
    }
    return offset + MsbTable[set >> offset];
}

void PrintAttackTables() {
    LogEnabled = 1;
    LogMasks("diagonalMask", diagonalMask);
    LogMasks("antidiagMask", antidiagMask);
    LogRankAttacks();
    LogLineAttacks("fillUpAttacks", fillUpAttacks);
    LogLineAttacks("aFileAttacks", aFileAttacks);
    LogEnabled = 0;
}
