/*
 * Checks which moves are generated and in what order a CSort hands them out. A sorter is set up
 * from a board and gives one move per call until an empty one ends the loop; MueveSiLegal and
 * DesMueve then play and take back on the board itself. Generation is checked by counting paths,
 * order by comparing the moves and weights as text, and the last test covers the frames that PLY
 * objects take for each thread.
 */
#include "support/Positions.h"

namespace {

// The sorter also hands out moves that leave the king in check, so MueveSiLegal has to filter
// them, and a move that it refuses must not be taken back. The last ply counts 1 for each legal
// move.
std::int64_t Paths(CDiagrama& board, int depth) {
    std::int64_t paths = 0;
    for (CSort sorter(board); const CJugada move = sorter.SiguienteJugada();) {
        if (!sorter.MueveSiLegal(move)) continue;
        paths += depth > 1 ? Paths(board, depth - 1) : 1;
        sorter.DesMueve(move);
    }
    return paths;
}

// Each move with its weight, and a + if it is marked as a check.
std::string HandOut(CSort& sorter, CJugada (CSort::*next)() = &CSort::SiguienteJugada) {
    std::string moves;
    while (const CJugada move = (sorter.*next)()) {
        moves += JugadaATexto(move) + std::string(move.desglose.jaque ? "+:" : ":") +
                 std::to_string(move.desglose.peso) + " ";
    }
    // Asking again after the end must give the empty move once more.
    EXPECT_FALSE((sorter.*next)());
    return moves;
}

TEST(Generator, CountsEveryLegalPath) {
    const std::tuple<std::string, int, std::int64_t> cases[] = {
        {START, 5, 4865609},
        {KIWIPETE, 4, 4085603},
        {ROOK_ENDING, 5, 674624},
        {PROMOTIONS, 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 4, 2103487},
        {MOST_MOVES, 1, 218},
        {"k7/8/8/8/8/8/NN6/NNNNNNNN w - -", 1, 0},  // no king, so it must not be listed at all
    };
    for (const auto& [fen, depth, paths] : cases) {
        CDiagrama board = BoardOf(fen);
        EXPECT_EQ(board.NumJugadas ? Paths(board, depth) : 0, paths) << fen;
    }
}

TEST(Generator, HoldsTenKnights) {
    // From the first rank 2+3+3+3+4+4+3+2 jumps, from a2 and b2 2 and 3, and 5 steps of the king.
    EXPECT_THAT(LegalMoves("k7/8/8/8/7K/8/NN6/NNNNNNNN w - -"), SizeIs(34));
}

TEST(Generator, CastlesOnlyWithBothMenAtHome) {
    // The FENs claim both castling rights, but the king is on e2 in the first, and knights stand
    // in the corners in the second.
    EXPECT_THAT(LegalMoves("4k3/8/8/8/8/8/4K3/R6R w KQ -"), Each(Not(StartsWith("e1"))));
    EXPECT_THAT(LegalMoves("4k3/8/8/8/8/8/8/n3K2N w KQ -"), Each(Not(AnyOf("e1g1", "e1c1"))));
}

TEST(Sorter, HandsOutCapturesKillersQuietMovesAndThenChecks) {
    CDiagrama board = BoardOf("1k6/8/8/8/1p6/2p2n2/2P5/R2B3K w - -");
    CSort sorter(board);
    // As a killer, h1g2 comes out with 240, ahead of the quiet moves with 64.
    sorter.GuardaKiller(MoveOf(board, "h1g2"));
    EXPECT_EQ(HandOut(sorter),
              "d1f3:320 h1g2:240 a1b1:64 a1c1:64 a1a2:64 a1a3:64 a1a4:64 a1a5:64 a1a6:64 a1a7:64 "
              "d1e2:64 a1a8+:16 ");
    // In quiescence a bishop is worth more than a knight.
    sorter.Inicializa(&board, 1);
    EXPECT_EQ(HandOut(sorter, &CSort::SiguienteJugadaQ), "d1f3:255 ");
}

TEST(Sorter, BreaksTiesByThePlacesThatItsSwapsLeave) {
    CDiagrama board = BoardOf("r1n5/1P6/8/3PpP2/k7/8/8/7K w - e6");
    CSort sorter(board);
    sorter.Inicializa(&board, 1);
    // Some weights are equal, such as 326 for b7a8b and b7c8q, so this text also pins how ties are
    // broken.
    EXPECT_EQ(HandOut(sorter, &CSort::SiguienteJugadaQ),
              "b7a8q+:328 b7a8r+:327 b7a8b:326 b7c8q:326 b7a8n:325 b7c8r:325 b7c8b:324 b7b8q:324 "
              "b7c8n:323 b7b8r:323 b7b8b:322 b7b8n:321 d5e6:320 f5e6:320 ");
}

TEST(Sorter, KeepsTheTwoLatestKillers) {
    CDiagrama board = BoardOf(START);
    CSort sorter(board);
    for (const char* move : {"a2a3", "b2b3", "b2b3", "c2c3"}) {
        // The killers go in with a weight and are compared below with moves that have none, so the
        // weight must not count as a difference.
        sorter.GuardaKiller(MoveOf(board, move).ConPeso(PESO_TRANQUILA));
    }
    EXPECT_EQ(sorter.Killer(0), MoveOf(board, "b2b3"));
    EXPECT_EQ(sorter.Killer(1), MoveOf(board, "c2c3"));
    EXPECT_TRUE(ComparaJugadas(sorter.Killer(0).ConPeso(2), sorter.Killer(1).ConPeso(1)));
}

TEST(Sorter, LeavesTheHashMoveOut) {
    for (const char* text : {"e2a6", "e1g1"}) {
        CDiagrama board = BoardOf(KIWIPETE);
        board.JugadaHash = MoveOf(board, text);
        board.CalculaJugadasPosibles();
        // The position has 48 legal moves; the list is computed again after JugadaHash is set, and
        // comes out one shorter.
        EXPECT_EQ(board.NumJugadas, 47);
        EXPECT_FALSE(MoveOf(board, text));
    }
}

TEST(Sorter, AnswersForItsSnapshotWhileTheBoardMovesOn) {
    CDiagrama board = BoardOf(KIWIPETE);
    CSort untouched(board), sorter(board);
    const std::string expected = HandOut(untouched);
    // Both sorters were set up before this, so the second must not read the board again for its
    // answers.
    board.LeeFen(ROOK_ENDING);
    EXPECT_EQ(HandOut(sorter), expected);
}

TEST(PlyFrames, StackUpForEachThreadAndKeepTheirKillers) {
    CDiagrama board = BoardOf(KIWIPETE);
    const CJugada castling = MoveOf(board, "e1g1");
    {
        PLY outer(3), inner(3), other(4);
        // The second PLY of thread 3 gets that thread's frame 1, while thread 4 starts from 0 on
        // its own.
        EXPECT_EQ(inner.Frame, &Frames[3][1]);
        EXPECT_EQ(other.Index, 0);
        outer.Inicializa(&board, 0);
        outer.Frame->GuardaKiller(castling);
        EXPECT_EQ(outer.Mueve(castling), 1);
        outer.DesMueve(castling);
        EXPECT_EQ(FenOf(board), KIWIPETE);
    }
    // The block above has released its frames, so this takes the one that outer had. The killer
    // stored there must survive both the release and Inicializa.
    PLY again(3);
    again.Inicializa(&board, 0);
    EXPECT_THAT(HandOut(*again.Frame), HasSubstr("e1g1:240"));
}

}  // namespace
