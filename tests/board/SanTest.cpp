/*
 * Tests how moves are read from SAN and from coordinates, and how they are written. Each text is
 * looked up in the move list of a known position, and is also played on a copy, so that finding
 * and playing have to agree.
 */
#include <thread>

#include "support/Positions.h"

namespace {

// The knight on c3 is pinned; three queens reach e4; the pawn on b7 can promote on a8 and b8.
const std::string CROWDED = "r5k1/1P4pp/8/b2pP3/Q6Q/2N4P/7B/Q3K1NR w K d6";

// "Ne2" needs no file, since the pinned knight cannot go there. "b8" alone promotes to a queen,
// but the capture "bxa8" without a piece names no move.
TEST(San, FindsTheLegalMoveThatATextNames) {
    const struct {
        std::string fen;
        Lines texts;
        std::string move;
    } cases[] = {
        {START, {"Nf3", "Nf3+", "Nf3#", "Ngf3", "N1f3", "Ngxf3", "Ng1f3", "g1f3", "g1xf3"}, "g1f3"},
        {START, {"e4", "e4+", "e2e4"}, "e2e4"},
        {START, {"", "Pe4", "e5", "Nbf3", "N2f3", "Ke1e2e3", "O-O", "i2i4", "e9e4", "N", "ex"}, ""},
        {START, {"Nf3+" + Repeat("!", 40), "\xff\xff\xff"}, ""},
        {KIWIPETE, {"O-O", "0-0", "OO", "00", "O-O+", "OO+", "00+", "OO#"}, "e1g1"},
        {KIWIPETE, {"O-O-O", "000", "OOO+", "O-O-O#"}, "e1c1"},
        {KIWIPETE, {"O-O-", "o-o"}, ""},
        {CROWDED, {"Ne2"}, "g1e2"},
        {CROWDED, {"Qa4d1", "Q4d1", "Qa4xd1"}, "a4d1"},
        {CROWDED, {"Qhe4"}, "h4e4"},
        {CROWDED, {"exd6"}, "e5d6"},
        {CROWDED, {"b8", "b8=Q", "b7b8"}, "b7b8q"},
        {CROWDED, {"b8=N", "b7b8N"}, "b7b8n"},
        {CROWDED, {"bxa8=R+", "b7xa8R"}, "b7a8r"},
        {CROWDED, {"bxa8", "Nce2"}, ""},
    };
    for (const auto& [fen, texts, move] : cases) {
        const CDiagrama board = BoardOf(fen);
        for (const std::string& text : texts) {
            // The index counts from 1, so that 0 can mean that no move was found.
            const int index = board.BuscaJugadaSAN(text);
            EXPECT_EQ(index ? JugadaATexto(board.Jugadas[index - 1]) : "", move) << text;

            CDiagrama played = board;
            played.MueveSAN(text);
            // The position must stay the same exactly when the text names no move.
            EXPECT_EQ(FenOf(played) == fen, move.empty()) << text;
        }
    }
}

TEST(Coordinates, PlayOnlyMovesOfTheList) {
    for (const auto& [text, piece] : {std::pair{"b7b8n", CABALLO}, {"b7b8", DAMA}}) {
        CDiagrama board = BoardOf(CROWDED);
        EXPECT_EQ(board.MueveCoordenadas(text), 0);
        EXPECT_EQ(board.board(B8), piece);
    }
    CDiagrama board = BoardOf(START);
    // m1m3 would be e2e4 if the file simply ran on into the next rank.
    for (const char* text : {"e2e5", "", "e2", "m1m3"}) {
        EXPECT_EQ(board.MueveCoordenadas(text), -1) << text;
    }
    EXPECT_EQ(FenOf(board), START);
    // The way to e8 is open, but taking the king is not in the move list.
    EXPECT_EQ(BoardOf("4k3/8/8/8/8/8/4R3/4K3 w - -").MueveCoordenadas("e2e8"), -1);
}

TEST(Coordinates, EachThreadKeepsItsOwnText) {
    // The pointer leads to a text that the next call in the same thread may overwrite; a call in
    // another thread must leave it alone.
    const char* const mine = JugadaATexto(CJugada::Nueva(PEON, E2, E4));
    std::thread([] { EXPECT_STREQ(JugadaATexto({}), "a1a1"); }).join();
    EXPECT_STREQ(mine, "e2e4");
}

}  // namespace
