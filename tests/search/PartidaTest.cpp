/*
 * Runs the alpha-beta search of CPartida on known positions and checks its value, best move, node
 * count and stopping rules. Think sets the position and depth, calls Piensa, and leaves the
 * results in Game for the test to read. Other tests call the inner searches directly on
 * Game.Tablero, and the rest cover repetition keys, printed reports and the playing of move texts.
 */
#include "search/Partida.h"

#include <deque>

#include "common/Print.h"
#include "support/Positions.h"

namespace {

class AlphaBeta : public Test {
protected:
    AlphaBeta() {
        LogEnabled = 0;
        // Without a clock the node counts do not depend on the speed of the machine.
        Game.TiempoLimite = 0;
    }

    // Killers left by an earlier search would change the move order and so the node count. A depth
    // of 0 sets no depth limit. The board must be back where it began, even after a search that
    // was stopped midway.
    int Think(const std::string& fen, int depth) {
        ForgetKillers();
        Game.SetPosicion(fen);
        Game.ProfundidadMax = depth;
        const int value = Game.Piensa();
        EXPECT_EQ(FenOf(Game.Tablero), fen);
        return value;
    }

    CPartida Game;
};

TEST_F(AlphaBeta, VisitsExactlyTheKnownNodes) {
    // Exact node counts make this sensitive to changes in move order, evaluation or pruning, even
    // if value and move stay the same.
    const std::tuple<std::string, int, int, std::string, int> cases[] = {
        {START, 8, 0, "b1c3", 698326},
        {KIWIPETE, 6, -15, "e2a6", 728691},
        {PROMOTIONS, 6, -465, "c4c5", 522457},
    };
    for (const auto& [fen, depth, value, move, nodes] : cases) {
        EXPECT_EQ(Think(fen, depth), value) << fen;
        EXPECT_EQ(Game.MejorJugada, move) << fen;
        EXPECT_EQ(Game.Nodos, nodes) << fen;
    }
}

TEST_F(AlphaBeta, ScoresMatesByTheirDistance) {
    // MATE is 30000. A mate one ply below the root scores 30000 - 2, one two plies below scores
    // -30000 + 3 for the side that is mated, and one at the root itself -30000.
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {MATE_IN_ONE, 1, 29998, "a1a8"}, {"k7/8/1K6/8/8/8/8/7R b - -", 4, -29997, "a8b8"},
        {CHECKMATED, 1, -MATE, ""},      {CHECKMATED, 2, -MATE, "resign"},
        {STALEMATED, 0, 0, ""},
    };
    for (const auto& [fen, depth, value, move] : cases) {
        EXPECT_EQ(Think(fen, depth), value) << fen;
        EXPECT_EQ(Game.MejorJugada, move) << fen;
    }
}

TEST_F(AlphaBeta, ANodeLimitAloneLetsTheIterationFinish) {
    const int value = Think(KIWIPETE, 3);
    const auto nodes = Game.Nodos;
    Think(KIWIPETE, 2);
    // The limit is just what depth 2 costs, yet the result equals that of depth 3: the next
    // iteration still starts, and runs to its end although it passes the limit.
    Game.LimiteNodos = static_cast<int>(Game.Nodos);
    EXPECT_EQ(Think(KIWIPETE, 0), value);
    EXPECT_EQ(Game.Nodos, nodes);
}

TEST_F(AlphaBeta, StopsInMidIterationForTheClockOrOnRequest) {
    Game.TiempoLimite = 20;
    // The captures here do not run out, so the search can end only by being broken off inside an
    // iteration.
    Think(ALL_QUEENS, 0);
    EXPECT_TRUE(Game.Parada);

    Game.TiempoLimite = 0;
    Game.DebeAbandonar = [] { return true; };
    Think(ALL_QUEENS, 0);
    EXPECT_TRUE(Game.Parada);
}

TEST_F(AlphaBeta, OnTheClockAMateSeenTwiceIsEnough) {
    Game.TiempoLimite = 1000000;
    Think(MATE_IN_ONE, 0);
    // With no depth limit and 1000000 ms on the clock, only the mate can end the search this
    // early.
    EXPECT_EQ(Game.Profundidad, 3);
}

TEST_F(AlphaBeta, FallsBackOnTheStaticValueWhenFramesRunOut) {
    Game.Tablero = BoardOf("4k3/8/8/3q4/4P3/8/8/4K3 w - -");
    const int standing = Game.Tablero.Evalua();
    // A deque does not move its elements as it grows at the end, so the PLY objects keep their
    // frames.
    std::deque<PLY> held;
    while (PLY::Libres(0) > 1) held.emplace_back(0);
    // With one frame left Quies can still try e4d5, while AlfaBeta at depth 0 already gives the
    // static value.
    EXPECT_GT(Game.Quies(-MATE, MATE), standing);
    EXPECT_EQ(Game.AlfaBeta(0, -MATE, MATE), standing);
    held.emplace_back(0);
    EXPECT_EQ(Game.Quies(-MATE, MATE), standing);
    EXPECT_EQ(Game.AlfaBeta(5, -MATE, MATE), standing);
}

TEST_F(AlphaBeta, FullWidthQuiescenceTriesQuietMovesToo) {
    Game.Tablero = BoardOf(START);
    EXPECT_EQ(Game.Quies(-MATE, MATE), 0);
    EXPECT_EQ(Game.Quies2(-MATE, MATE), 50);  // a knight comes out
    Game.Tablero = BoardOf(CHECKMATED);
    EXPECT_EQ(Game.Quies2(-MATE, MATE), -MATE);
    // The mated position must leave the ply counter balanced too.
    EXPECT_EQ(Game.Ply, 0);
}

TEST_F(AlphaBeta, FindsKeysInTheLineAndThenInTheGame) {
    for (const int key : {7, 8, 7}) Game.MeteClave(key);
    Game.ClavesPartida[0] = 9;
    Game.NumJugadasPartida = 100000;
    // 7 was pushed twice, 9 stands only in the game's keys, and 10 in neither.
    EXPECT_EQ(Game.EsRepeticion(7), 2);
    EXPECT_EQ(Game.EsRepeticion(9), 1);
    EXPECT_EQ(Game.EsRepeticion(10), 0);
}

TEST_F(AlphaBeta, PrintsItsReports) {
    const auto info = [&](int value) { return OutputOf([&] { Game.ImprimeInfo(value, "a1a8"); }); };
    Game.Profundidad = 5;
    EXPECT_EQ(info(1), "");
    Game.Profundidad = 6;
    EXPECT_THAT(info(-12),
                MatchesRegex("info depth 6 seldepth 0 pv a1a8 score cp -12 nodes 0 nps 0 "
                             "hashfull 0 time [0-9]+\n"));
    // 30000 - 29995 is 5, and half of it, rounded down, gives the 2 moves. MATE itself is printed
    // as centipawns.
    EXPECT_THAT(info(-29995), HasSubstr("score mate -2 "));
    EXPECT_THAT(info(MATE), HasSubstr("score cp 30000 "));
    EXPECT_EQ(
        OutputOf(ImprimeNodeDepthFase),
        "int NodeDepthFase[33][16] = {\n" + Repeat(" {" + Repeat("1,", 16) + " },\n", 33) + "};\n");
}

TEST(Game, PlaysMoveTextsAndPassesOverBadOnes) {
    CPartida game;
    // Black cannot castle yet at the first O-O, and "junk" is no move. Eight of the ten texts are
    // played, but the count below is 10.
    game.JuegaLista("e2e4,e7e5 #g1f3\tO-O junk\ng8f6 f1c4 f8c5 O-O 00");
    EXPECT_EQ(FenOf(game.Tablero), "rnbq1rk1/pppp1ppp/5n2/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 w - -");
    EXPECT_EQ(game.Tablero.Enroques, SIN_ENROQUES);
    EXPECT_EQ(game.NumJugadasPartida, 10);

    game.SetPosicion("k7/8/8/8/8/8/8/K3R3 w - -");
    // The king is on a1 and a rook on e1, so e1g1 must be read as a plain rook move and not as
    // castling.
    EXPECT_EQ(game.JuegaJugada("O-O"), -1);
    EXPECT_EQ(game.JuegaJugada("e1g1"), 0);
}

}  // namespace
