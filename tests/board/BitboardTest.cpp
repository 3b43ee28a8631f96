/*
 * Checks the sliding attacks against a walk over the board, the bit scans against boards whose
 * lowest and highest bits are known, and the printed tables against expected lines. The random
 * boards come from a fixed seed, so a failure repeats.
 */
#include "board/Bitboard.h"

#include <random>

#include "support/Scratch.h"

namespace {

TEST(Bitboards, SliderLookupsAgreeWithWalkingTheBoard) {
    // Pins down the walk itself before it serves as the reference: it goes both ways and includes
    // the blockers on e2 and e7, but nothing behind them.
    EXPECT_EQ(Slide(E4, 0, 1, Bit(E2) | Bit(E7)), Bit(E2) | Bit(E3) | Bit(E5) | Bit(E6) | Bit(E7));
    std::mt19937_64 random(1);
    for (int i = 0; i < 64 * 200; ++i) {
        // The AND of two random words sets a bit with a chance of 1/4, which gives about 16
        // pieces.
        const Bitboard occupied = random() & random();
        const int square = i % 64;
        SCOPED_TRACE(Message() << "square " << square << ", occupied " << occupied);
        ASSERT_EQ(RankAttacks(occupied, square), Slide(square, 1, 0, occupied));
        ASSERT_EQ(FileAttacks(occupied, square), Slide(square, 0, 1, occupied));
        ASSERT_EQ(DiagAttacks(occupied, square), Slide(square, 1, 1, occupied));
        ASSERT_EQ(AntiDiagAttacks(occupied, square), Slide(square, -1, 1, occupied));
    }
}

TEST(Bitboards, BitScansFindBothEnds) {
    for (int square = A1; square <= H8; ++square) {
        // For square 3, bits 3 to 63 are set. PopLsb removes bit 3, so the complement taken
        // afterwards holds bits 0 to 3 and its highest is 3 again; the order of the checks
        // matters.
        Bitboard upwards = ~Bitboard{0} << square;
        EXPECT_EQ(Popcount64(upwards), 64 - square);
        EXPECT_EQ(LsbByHalves(upwards), square);
        EXPECT_EQ(PopLsb(upwards), square);
        EXPECT_EQ(Msb64(~upwards), square);
        EXPECT_EQ(MsbByDouble(1u << square % 32 | 1), square % 32);
    }
    Bitboard empty = 0;
    EXPECT_EQ(PopLsb(empty), H8);
    EXPECT_EQ(LsbByHalves(empty), H8);
    EXPECT_EQ(Msb64(empty), 0);
    EXPECT_EQ(MsbByDouble(0), -1023);
}

using AttackTables = InScratchFolder;

TEST_F(AttackTables, ArePrintedAsSourceText) {
    PrintAttackTables();
    const Lines lines = SplitLines(ReadFile("log.txt"));
    // Two tables of 66 lines come before the one of 130, so first rows stand at 1, 2 * 66 + 1 =
    // 133 and 133 + 130 = 263.
    ASSERT_EQ(lines.size(), 4 * 66 + 130);
    EXPECT_EQ(lines[0], "const u64 diagonalMask[64] = { ");
    EXPECT_EQ(lines[1], "\t 0x8040201008040201ull,");
    EXPECT_EQ(lines[133], "\t{  // occ == 0 ");
    EXPECT_EQ(lines[134], "0xfe,0xfd,0xfb,0xf7,0xef,0xdf,0xbf,0x7f,\t},");
    EXPECT_THAT(lines[263], StartsWith("\t{ 0xfefefefefefefefeull,0xfdfd"));
    EXPECT_THAT(lines[330], StartsWith("\t{ 0x0001010101010100ull,"));
}

}  // namespace
