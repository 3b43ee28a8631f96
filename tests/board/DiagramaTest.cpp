/*
 * Tests the board through its FEN text. Random games compare the state that making a move leaves
 * with the state read afresh from the written position, and then check that unmaking restores the
 * old one. Further tests pin down what reading keeps, drops, mirrors or refuses, and what the
 * evaluation and the position history answer. BoardOf builds a board from text and FenOf writes it
 * back, so most expectations are plain strings.
 */
#include <random>

#include "board/PositionHistory.h"
#include "support/Positions.h"

namespace {

// Makes the move, compares the board with one read from its own FEN, then takes the move back. The
// board ends as it began, so the caller can go on through the same move list.
void ExpectMoveIsReversible(CDiagrama& board, CJugada move) {
    const std::string before = FenOf(board);
    const int score = board.Puntos, rights = board.Enroques, passed = board.en_pasant;
    SCOPED_TRACE(before + " " + JugadaATexto(move));
    ASSERT_EQ(board.Mueve(move.Palabra()), 1);

    CDiagrama reread = board;
    reread.LeeFen(FenOf(board));
    ASSERT_EQ(FenOf(reread), FenOf(board));
    ASSERT_EQ(reread.Puntos, board.Puntos);
    ASSERT_THAT(reread.Ocupacion, ElementsAreArray(board.Ocupacion));
    ASSERT_THAT(reread.Rey, ElementsAreArray(board.Rey));
    reread.RecalculaPST();
    ASSERT_EQ(reread.Puntos, board.Puntos);

    board.DesMueve(move.Palabra());
    // The castling rights and the en-passant square are put back by hand after DesMueve. They are
    // part of the FEN compared below, so whoever unmakes a move has to save them first.
    board.Enroques = rights;
    board.en_pasant = passed;
    ASSERT_EQ(FenOf(board), before);
    ASSERT_EQ(board.Puntos, score);
}

// Plays up to 120 random plies from each position, trying every move of the list before one is
// played. The seed is fixed, so a failing game can be repeated.
TEST(Board, RandomGamesKeepScoreTextAndUnmakingInStep) {
    std::mt19937 random(7);
    for (const std::string& fen : {START, KIWIPETE, PROMOTIONS, ROOK_ENDING, ALL_QUEENS}) {
        CDiagrama board = BoardOf(fen);
        for (int ply = 0; ply < 120; ++ply) {
            for (int i = 0; i < board.NumJugadas; ++i) {
                // A failed ASSERT only leaves the helper; this wrapper is what ends the test as
                // well.
                ASSERT_NO_FATAL_FAILURE(ExpectMoveIsReversible(board, board.Jugadas[i]));
            }
            const Lines legal = LegalMoves(FenOf(board));
            // Mate or stalemate ends the game early, and the modulo below needs a list that is not
            // empty.
            if (legal.empty()) break;
            ASSERT_EQ(board.MueveCoordenadas(legal[random() % legal.size()]), 0);
        }
    }
}

TEST(Board, ARookCapturedOnItsCornerTakesItsRightAlong) {
    CDiagrama board = BoardOf("4k3/1b6/8/8/7R/8/8/4K2R b K -");
    for (const char* move : {"b7h1", "h4h1", "e8d8"}) ASSERT_EQ(board.MueveCoordenadas(move), 0);
    // The second rook now stands on h1 beside a king that never moved, yet castling must stay
    // lost. The rook has 9 moves and the king 5, which makes 14; castling would be a fifteenth.
    EXPECT_EQ(board.NumJugadas, 14);
    EXPECT_EQ(FenOf(board), "3k4/8/8/8/8/8/8/4K2R w - -");
}

// CompruebaOrigen wants a piece of the side to move on the origin square, and the right captured
// piece: the knight's move to h3 passes only when it names the rook there. PeonASeptima accepts
// the white pawn's step to b7, but neither the black pawn nor a knight.
TEST(Board, AnswersQuestionsAboutAMove) {
    const CDiagrama board = BoardOf("4k3/8/1P6/6N1/8/7r/6p1/4K3 w - -");
    EXPECT_TRUE(board.CompruebaOrigen(CJugada::Nueva(CABALLO, G5, H3, TORRE)));
    EXPECT_FALSE(board.CompruebaOrigen(CJugada::Nueva(CABALLO, G5, H3)));
    EXPECT_FALSE(board.CompruebaOrigen(CJugada::Nueva(TORRE, H3, H4)));
    EXPECT_FALSE(board.CompruebaOrigen(CJugada::Nueva(PEON, G5, G6, NINGUNA, false, DAMA)));
    EXPECT_TRUE(board.PeonASeptima(CJugada::Nueva(PEON, B6, B7)));
    EXPECT_FALSE(board.PeonASeptima(CJugada::Nueva(PEON, G2, G1)));
    EXPECT_FALSE(board.PeonASeptima(CJugada::Nueva(CABALLO, G5, H7)));
}

TEST(Fen, IsNormalisedByReadingAndWriting) {
    // Counters and EPD operations are dropped. Of the rights "qxkKKQ" only K and q survive,
    // because only the h1 and a8 rooks are at home. An en-passant square stays if the pawn that
    // passed it is in place, even with no enemy pawn to capture it.
    const std::pair<std::string, std::string> cases[] = {
        {KIWIPETE + " 0 1 ", KIWIPETE},
        {START + " bm 1;id 1;", START},
        {"r3k3/8/8/8/8/8/8/4K2R w qxkKKQ -", "r3k3/8/8/8/8/8/8/4K2R w Kq -"},
        {"r3k3/8/8/8/8/8/8/4K2R w  -", "r3k3/8/8/8/8/8/8/4K2R w - -"},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3", "4k3/8/8/8/4P3/8/8/4K3 b - e3"},
        // En-passant squares that no pawn has just passed.
        {"4k3/8/8/3P4/8/8/8/4K3 w - e6", "4k3/8/8/3P4/8/8/8/4K3 w - -"},
        {"4k3/8/4n3/3Pp3/8/8/8/4K3 w - e6", "4k3/8/4n3/3Pp3/8/8/8/4K3 w - -"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - e3", "4k3/8/8/8/4P3/8/8/4K3 w - -"},
        {"4k3/8/8/8/8/8/8/4K3 w - z9", "4k3/8/8/8/8/8/8/4K3 w - -"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(FenOf(BoardOf(text)), written) << text;
}

TEST(Fen, MirrorsColoursRightsAndTheEnPassantSquare) {
    CDiagrama board;
    // The second argument swaps the colours and turns the ranks over while files stay: White's K
    // becomes k, Black's q becomes Q, and e3 becomes e6.
    board.LeeFen("r3k3/8/8/8/4P3/8/8/4K2R b Kq e3", 1);
    EXPECT_EQ(FenOf(board), "4k2r/8/8/4p3/8/8/8/R3K3 w Qk e6");
}

TEST(Fen, SaysWhyAPositionIsNotPlayable) {
    // The ranks are checked one by one: "4k4/7" holds 16 squares in all, but 9 and 7 are refused.
    // A doubled blank makes an empty field. "In check" is about the side that is not to move.
    const std::pair<std::string, std::string> cases[] = {
        {"", "eight ranks"},
        {"4k3/8/8/8/8/8/4K3 w - -", "eight ranks"},
        {"4k4/7/8/8/8/8/8/4K3 w - -", "eight ranks"},
        {"4k3/8/8/8/8/8/8/4K3/8 w - -", "eight ranks"},
        {Repeat("Q", 200) + "/" + Repeat("k", 200) + " w - -", "eight ranks"},
        {"4k3/8/8/8/8/8/8/4K3  b - -", "four fields"},
        {"8/8/8/8/8/8/8/4K3 w - -", "one king"},
        {"4k3/8/8/8/8/8/8/3KK3 w - -", "one king"},
        {"4k3/8/8/8/8/8/4R3/4K3 w - -", "in check"},
        {"8/8/8/8/8/8/4k3/4K3 b - -", "in check"},
        {"k7/pp6/8/8/8/PPPPPPPP/QQQQQQQQ/QQQQKQQQ w - -", "material"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(BoardOf(text).PorQueNoEsJugable(), HasSubstr(reason)) << text;
    }
    // Every proper beginning of a valid FEN, from the empty text on, must be refused, even when
    // only the last field is missing.
    for (std::size_t length = 0; length < KIWIPETE.size(); ++length) {
        EXPECT_TRUE(BoardOf(KIWIPETE.substr(0, length)).PorQueNoEsJugable()) << length;
    }
    for (const std::string& fen : {START, MOST_MOVES, ALL_QUEENS, CHECKMATED}) {
        EXPECT_EQ(BoardOf(fen).PorQueNoEsJugable(), nullptr) << fen;
    }
}

TEST(Evaluation, AddsMaterialAndSquaresForEitherOption) {
    // Ending with true leaves the global at the default that the `uci` command announces.
    for (const bool option : {false, true}) {
        ufo_eval = option;
        const CDiagrama start = BoardOf(START);
        EXPECT_EQ(start.Puntos, 0);
        EXPECT_EQ(start.Pst[PEON][BLANCAS][E2], 80);
        EXPECT_EQ(start.Pst[TORRE][NEGRAS][H8], -495);
        CDiagrama board = BoardOf(KIWIPETE);
        EXPECT_EQ(board.Evalua(), 100);
        // Evalua speaks for the side to move, so passing the turn only changes the sign.
        board.CambiaTurno();
        EXPECT_EQ(board.Evalua(), -100);
    }
}

TEST(Evaluation, KingsHideOnlyFromAQueenWithHelpers) {
    // Black's pieces decide the value of g1 for the white king: a queen with a rook or two minor
    // pieces counts as a middle game, while a queen with one knight, or rooks and knights without
    // a queen, do not.
    const std::pair<std::string, bool> cases[] = {
        {"qr2k3", true}, {"qnb1k3", true}, {"qn2k3", false}, {"rrnnk3", false}};
    for (const auto& [rank, middleGame] : cases) {
        const CDiagrama board = BoardOf(rank + "/8/8/8/8/8/8/4K3 w - -");
        EXPECT_EQ(board.Pst[REY][BLANCAS][G1], middleGame ? 30 : -30) << rank;
    }
}

TEST(History, KeepsTheLatestPositions) {
    PositionHistory history;
    // The bound is inclusive, so one position more than CAPACITY goes in and only the oldest, "0",
    // is pushed out.
    for (int i = 0; i <= PositionHistory::CAPACITY; ++i) history.Append(std::to_string(i));
    EXPECT_FALSE(history.Contains("0"));
    EXPECT_TRUE(history.Contains("1"));
    EXPECT_TRUE(history.Contains("300"));
    history.Clear();
    EXPECT_FALSE(history.Contains("1"));
}

}  // namespace
