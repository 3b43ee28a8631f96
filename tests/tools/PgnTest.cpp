/*
 * Checks how PGN text becomes test positions. Three of the tests write a file into the scratch
 * folder, send "debug pgn2epd" to an engine process, then compare what it prints with the
 * score.txt it leaves behind. The shared game has 22 plies that yield nothing and four that yield
 * one position each, so expected results are put together from the same four lines. The last test
 * calls the reader in this process instead, to look at its fields and its log.
 */
#include "common/Print.h"
#include "support/Positions.h"
#include "support/Process.h"
#include "tools/Pgn2Epd.h"

namespace {

// Eleven moves, which are not written, and the four plies after them.
const std::string OPENING =
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6\n"
    "8. c3 O-O 9. h3 Nb8 10. d4 Nbd7 11. c4 c6 ";
const std::string ENDING = "12. cxb5 axb5 13. Nc3 Bb7 ";
// Entry i is the position after ply i + 1 of ENDING, so the first has Black to move after cxb5.
// The order matters, because the tests take the first n entries for a game that yields n
// positions.
const Lines POSITIONS = {
    "r1bq1rk1/3nbppp/p1pp1n2/1P2p3/3PP3/1B3N1P/PP3PP1/RNBQR1K1 b - -  bm a1a1;\n",
    "r1bq1rk1/3nbppp/2pp1n2/1p2p3/3PP3/1B3N1P/PP3PP1/RNBQR1K1 w - -  bm a1a1;\n",
    "r1bq1rk1/3nbppp/2pp1n2/1p2p3/3PP3/1BN2N1P/PP3PP1/R1BQR1K1 b - -  bm a1a1;\n",
    "r2q1rk1/1b1nbppp/2pp1n2/1p2p3/3PP3/1BN2N1P/PP3PP1/R1BQR1K1 w - -  bm a1a1;\n"};
const std::string TAGS = "[Event \"Test\"]\n[Result \"1-0\"]\n";
const std::string GAME = TAGS + "\n" + OPENING + ENDING + "1-0\n\n";

using Pgn = InScratchFolder;

// A game cut short by a wrong move keeps the positions before it: "12. cxb5 Qh1" yields one, and
// reading resumes with the next game. A FEN tag other than the starting position makes its own
// game yield nothing, but does not carry over to the game after it.
TEST_F(Pgn, YieldsExactlyTheMainLineOfEachGame) {
    // A text, and how many of the four positions each of its games gives.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {GAME + GAME, {4, 4}},
        {TAGS + OPENING + "*", {}},
        {"\xEF\xBB\xBF" + TAGS + OPENING + ENDING + "1-0" + TAGS + "\r\n\r\n\r\n" + OPENING +
             ENDING,
         {4, 4}},
        {OPENING + ENDING + "1/2-1/2 " + OPENING + "12.cxb5*\n" + OPENING + ENDING, {4, 1, 4}},
        {TAGS + "{before}" + OPENING +
             "12. cxb5!? $14 {a (comment;\n[Site \"inside\"]\n[Event]\n [Event \"x\"]} 12... axb5 "
             "(12... cxb5 {)} 13. Nc3 (13. a4 1-0) Bb7) ; to the end { of the line\r\n"
             "%escaped 13. a4\n13.Nc3{x}Bb7$1 +/- 0-1",
         {4}},
        {"[FEN \"" + KIWIPETE + " 0 1\"]\n" + GAME + GAME, {4}},
        {TAGS + "[FEN \"" + KIWIPETE + " 0 1\"]\n" + GAME, {4}},
        {"[FEN\n\"" + KIWIPETE + "\"]\n[Annotator \"a \"b] c\"]\n" + OPENING + ENDING + "*", {}},
        {"[FEN \"" + START + " 0 1\"]\n[Site\n\"x\"]\n[Round \"open\n" + OPENING + ENDING, {4}},
        {OPENING + "12 c4xb5 N [#] axb5!13.Nb1-c3$1Bb7 =", {4}},
        {TAGS + "\f\n" + OPENING + "12.\vcxb5\faxb5 13. Nc3 Bb7\v1-0\f" + OPENING + ENDING, {4, 4}},
        {"\xEF\xBB\xBF%escaped\n" + OPENING + ENDING, {4}},
        {TAGS + "30. e4 e5" + OPENING.substr(8) + ENDING + "*\n" + GAME, {4}},
        {TAGS + OPENING + "12. cxb5 Qh1 13. Nc3 Bb7 *\n" + GAME, {1, 4}},
        {TAGS + OPENING + "12. cxb5 13. axb5 *\n" + GAME, {1, 4}},
        {TAGS + OPENING + "12. cxb5 -- axb5 *\n" + GAME, {1, 4}},
        {"[White \"" + Repeat("\\\"]{", 5000) + "\"]\n" + GAME, {4}},
    };
    Process engine;
    for (const auto& [text, games] : cases) {
        // The cut keeps a failure readable, since the last text has a tag value of 20000
        // characters.
        SCOPED_TRACE(text.substr(0, 600));
        std::string expected, dots;
        for (const int positions : games) {
            // Each game starts again at POSITIONS[0]. Counts of {4, 1, 4} therefore give nine
            // lines and nine dots.
            for (int i = 0; i < positions; ++i) expected += POSITIONS[i], dots += '.';
        }
        WriteFile("games.pgn", text);
        EXPECT_EQ(engine.Ask("debug pgn2epd games.pgn"), SplitLines(dots));
        // The closing "quit" is expected even when no game yields a position. Exact equality also
        // shows that nothing from the previous case stays in the file.
        EXPECT_EQ(ReadFile("score.txt"), expected + "quit\n");
    }
}

TEST_F(Pgn, ACommentThatIsNeverClosedCostsOnlyTheRestOfItsGame) {
    const auto report = [](int line) {
        return "info string the comment opened on line " + std::to_string(line) + " is not closed";
    };
    const std::string all = POSITIONS[0] + POSITIONS[1] + POSITIONS[2] + POSITIONS[3];
    const std::string damaged = TAGS + OPENING + "12. cxb5 ({oops\naxb5 1-0\n";
    // A text, what is printed, and the positions written.
    const std::tuple<std::string, Lines, std::string> cases[] = {
        {"[Event \"t\"]\n1. e4 {oops e5 1-0\n" + GAME + GAME, {report(2), "........"}, all + all},
        {damaged + GAME + damaged,
         {".", report(4), ".....", report(15)},
         POSITIONS[0] + all + POSITIONS[0]},
        {"[FEN \"" + KIWIPETE + "\"]\n{oops\n" + GAME, {report(2), "...."}, all},
    };
    Process engine;
    for (const auto& [text, printed, positions] : cases) {
        WriteFile("games.pgn", text);
        // A report breaks the row of dots. The five dots between two reports are four from the
        // intact game and one from the second damaged game.
        EXPECT_EQ(engine.Ask("debug pgn2epd games.pgn"), printed) << text;
        EXPECT_EQ(ReadFile("score.txt"), positions + "quit\n") << text;
    }
}

TEST_F(Pgn, ConvertsAVeryLongGame) {
    WriteFile("long.pgn",
              Repeat("Nf3 Nf6 Ng1 Ng8 ", 2500) + "a4 h5 a5 b5 axb6 e.p. h4 bxa7 h3 axb8N");
    // The knights' tour back and forth gives 2500 * 4 plies and the tail nine more, as "e.p." is
    // not a move. Less the 22 unwritten plies, that is 9987 positions.
    const int positions = 10000 + 9 - 22;
    // One dot fewer is expected per full thousand: 9987 - 9 = 9978.
    EXPECT_THAT(Process().Ask("debug pgn2epd long.pgn"),
                ElementsAre(Repeat(".", positions - positions / 1000)));
    const Lines lines = SplitLines(ReadFile("score.txt"));
    // The extra line is "quit". This must hold before the last position is indexed below.
    ASSERT_EQ(lines.size(), positions + 1);
    EXPECT_THAT(lines[positions - 1], StartsWith("rNbqkbnr/2ppppp1/"));
}

// In the first game "2." comes while Black is to move, which is the colour error. In the second
// the king cannot reach e3, so only f3 and e5 are kept. WhiteElo must not overwrite the value of
// White.
TEST_F(Pgn, KeepsTagsAndMovesAndLogsWhatEndsAGame) {
    WriteFile(
        "games.pgn",
        "1. e4 2. d4 *\n[Event \"A \\\"B\\\"\"] [Round \"3\"]\n[White \"C\"]\n[WhiteElo \"1\"]\n"
        "[Black \"D\"]\n[Result \"0-1\"]\n1. f3 e5 2. Ke3 0-1");
    CReproductorPGN reader;
    LogEnabled = 1;
    reader.Lee("games.pgn");
    // The switch outlives this test, so it is turned off again as soon as the reader is done.
    LogEnabled = 0;
    EXPECT_THAT((Lines{reader.Evento, reader.Ronda, reader.Blancas, reader.Negras}),
                ElementsAre("A \"B\"", "3", "C", "D"));
    EXPECT_EQ(reader.Resultado, -1);
    EXPECT_EQ(reader.Partidas, 2);
    EXPECT_THAT(reader.TextosJugadas, ElementsAre(ElementsAre("f3", "e5")));
    EXPECT_EQ(ReadFile("log.txt"), "Error de color en jugada 2\nError en Movimiento Ke3\n");
}

}  // namespace
