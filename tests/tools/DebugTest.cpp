// The `debug` command, run through the executable in a scratch folder.
#include "common/Print.h"
#include "support/Positions.h"
#include "support/Process.h"
#include "support/Trees.h"
#include "tools/Herramientas.h"
#include "tools/ReproductorPgn.h"
#include "tools/TestCotaInferior.h"
#include "tools/TestSimetria.h"

namespace {

namespace fs = std::filesystem;

// Eleven characters hold the day, padded to two places, a space and the time, as in " 4 12:30:00".
const std::string DATE = "Fecha [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9:]{11} [0-9]{4}\n\n";
// With nothing tested the ratio is 0 / 0, and the sign with which a nan is printed can vary.
const auto NOTHING_TESTED = MatchesRegex("Test Finalizado 0 - 0 -?nan score 0 t=0");
// Found by the first expansion, at a cost of 1.
const std::string SOLVED = MATE_IN_ONE + " bm Ra8#;";

// Starts an engine for each test. The base class has already moved into the scratch folder when
// Engine is built, so the child works there too, and Engine ends before the folder is removed.
class Debug : public InScratchFolder {
protected:
    // What the command prints, but for the searches' `info depth` lines.
    Lines Run(const std::string& words) {
        Lines lines = Engine.Ask("debug " + words);
        std::erase_if(lines,
                      [](const std::string& line) { return line.starts_with("info depth"); });
        return lines;
    }

    // Counts the entries of the current folder itself; a subfolder counts as one, whatever it
    // holds.
    static std::ptrdiff_t FileCount() { return std::distance(fs::directory_iterator("."), {}); }

    Process Engine;
};

TEST_F(Debug, SmallCommandsAnswerToTheLetter) {
    const Lines usage = {"info string Sintax: debug testepd depth(0-50) file.pgn",
                         "info string Sintax: debug testepd time(miliseg) file.pgn"};
    // The rows share one engine, so the order matters: "score" expects the starting position,
    // which "kiwipete" then replaces. Words after a finished command are run as the next one, as
    // with "ON isready". The row with newlines sends seven commands at once, none of which may
    // print.
    const std::pair<std::string, Lines> cases[] = {
        {"ON isready", {"info string debug mode on", "readyok"}},
        {"off", {"info string debug mode off"}},
        {" on", {"info string token <on>"}},
        {"\ndebug\ndebug reset\ndebug nonsense\ndebug split\ndebug simetria\ndebug pgn2epd", {}},
        {"testepd", usage},
        {"testepd 5", usage},
        {"perft", {"info string Sintax: debug perft depth"}},
        {"eval", {"info string debug eval: the file name is missing"}},
        {"score", {START + " ;0"}},
        {"kiwipete debug score", {"info string kiwipete position loaded", KIWIPETE + " ;100"}},
    };
    for (const auto& [words, answer] : cases) EXPECT_EQ(Run(words), answer) << words;
    EXPECT_THAT(Run("test"),
                ElementsAre("info string debug test on", MatchesRegex("CSort [0-9]+"), "CJugada 4",
                            MatchesRegex("CDiagrama [0-9]+"), MatchesRegex("CPartida [0-9]+"),
                            MatchesRegex("PLY [0-9]+"), "info string debug test off"));
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(Debug, DisplayDrawsTheBoard) {
    const std::string rule = "       +---+---+---+---+---+---+---+---+\n";
    // The dots mark the light squares, so a6 has one and a5 has none. The rank number is put in
    // front where the rows are joined.
    const std::string even = "  | . |   | . |   | . |   | . |   |\n" + rule;
    const std::string odd = "  |   | . |   | . |   | . |   | . |\n" + rule;
    // Black's men stand between dashes and White's between angle brackets.
    EXPECT_EQ(Run("display"),
              SplitLines("\n" + rule + "    8  |-T-|-C-|-A-|-D-|-R-|-A-|-C-|-T-|\n" + rule +
                         "    7  |-P-|-P-|-P-|-P-|-P-|-P-|-P-|-P-|\n" + rule + "    6" + even +
                         "    5" + odd + "    4" + even + "    3" + odd +
                         "    2  |<P>|<P>|<P>|<P>|<P>|<P>|<P>|<P>|\n" + rule +
                         "    1  |<T>|<C>|<A>|<D>|<R>|<A>|<C>|<T>|\n" + rule +
                         "         a   b   c   d   e   f   g   h\n\n" + START + " \n"));
}

TEST_F(Debug, PerftCountsAndLogsItsLine) {
    const Lines counted = Run("perft 3");
    ASSERT_THAT(counted, ElementsAre(MatchesRegex("Total Jugadas 8902 en [0-9]+ nps=[0-9]+")));
    // The log must hold this one line and nothing else.
    EXPECT_EQ(ReadFile("log.txt"), counted[0] + "\n");
    EXPECT_THAT(Run("perft -2"), ElementsAre(StartsWith("Total Jugadas 0 en ")));
    EXPECT_THAT(Run("perft 100000"), ElementsAre("info string perft cannot go deeper than 64"));
    // A board without kings is refused before the count begins.
    Engine.Ask("position fen 8/8/8/8/8/8/8/8 w - -");
    EXPECT_THAT(Run("perft 1"), ElementsAre(StartsWith("info string position is not playable")));
}

TEST_F(Debug, TestEpdSortsTheLinesAndReports) {
    // The quoted id holds " bm " and printf directives: neither may be taken for an operation or a
    // format. The \r at the end must come back unchanged in the output and in no.txt.
    const std::string avoid = MATE_IN_ONE + " am Ra8!?; id \"a bm %s%n\"; c0 submit;\r";
    // The unreadable Rz9 must not spoil the solution after it, and the 2000 characters test the
    // handling of long lines.
    const std::string third = MATE_IN_ONE + " bm Ra2 Rz9 Ra1-a8; c0 \"" + Repeat("x", 2000) + "\"";
    // The engine plays Ra8, but it is the fourth solution here and the line counts as failed,
    // while the third solution of the line above still counts.
    const std::string fourth = MATE_IN_ONE + " bm Ra2 Ra3 Ra4 Ra8;";
    const std::string castling = "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm O-O+;";
    // The file opens with a UTF-8 byte order mark and a comment, which are passed over without a
    // message, and its last line has no newline. The two lines that cannot be used are reported
    // and left out of the score.
    WriteFile("suite.epd", "\xEF\xBB\xBF; a comment\r\n" + avoid + "\n" + third +
                               "\nquit\n8/8 w - - bm e4;\n" + fourth + "\n" + castling);
    // PARCIAL gives the solved and failed counts before each line. Four searches of one expansion
    // make Nodes 4, 2 of 4 gives 0.5, and the two solved lines bring 499 each, 998 in all.
    EXPECT_THAT(
        Run("testepd 3 suite.epd"),
        ElementsAre("PARCIAL 0 - 0", avoid, "bestmove a1a8", "PARCIAL 0 - 1", third,
                    "bestmove a1a8", "info string line skipped, it has neither bm nor am: quit",
                    StartsWith("info string line skipped, the FEN needs"), "PARCIAL 1 - 1", fourth,
                    "bestmove a1a8", "PARCIAL 1 - 2", castling, "bestmove e1g1", "",
                    MatchesRegex("Nodes 4 nps [0-9] "),
                    MatchesRegex("Test Finalizado 2 - 2 0.500000 score 998 t=[0-9]+")));
    EXPECT_EQ(ReadFile("si.txt"), third + "\n" + castling + "\n");
    EXPECT_EQ(ReadFile("no.txt"), avoid + "\n" + fourth + "\n");
    EXPECT_THAT(ReadFile("testepd.txt"),
                MatchesRegex("Test suite.epd\n" + DATE + "Resumen Test suite.epd\n" + DATE +
                             "Tiempo [0-9]+\nBranch Factor 0.000000\n\n"
                             "Total 2 aciertos 2 fallos => 50% \n\nNodes 4 nps [0-9]\n"));
}

TEST_F(Debug, ABlankLineEndsASuite) {
    // The \r alone must still count as blank. The solvable line after it is not reached, so the
    // totals stay 0 - 0.
    WriteFile("suite.epd", "\r\n" + SOLVED + "\n");
    EXPECT_THAT(Run("testepd 25 suite.epd"),
                ElementsAre("", "Nodes 0 nps 0 ", StartsWith("Test Finalizado 0 - 0 ")));
    EXPECT_THAT(ReadFile("testepd.txt"), ContainsRegex("Branch Factor -?nan\n\nNodes 0 nps 0\n$"));
}

TEST_F(Debug, AMissingInputIsReportedAndTouchesNothing) {
    const std::string missing = "info string cannot open vtest11.epd";
    for (const std::string tool : {"testepd 1", "simetria"}) {
        EXPECT_THAT(Run(tool + " vtest11.epd"), ElementsAre(missing, NOTHING_TESTED));
    }
    // The command test1 takes no file name and reads vtest11.epd by itself.
    for (const char* words : {"test1", "eval vtest11.epd"}) {
        EXPECT_THAT(Run(words), ElementsAre(missing, MatchesRegex("Percent lowerbound ok -?nan")));
    }
    for (const std::string tool : {"split", "pgn2epd"}) {
        EXPECT_THAT(Run(tool + " vtest11.epd"), ElementsAre(missing));
        // A folder in place of a file must be reported as well.
        EXPECT_THAT(Run(tool + " ."), ElementsAre("info string cannot open ."));
    }
    // No output may be created before the input has been opened.
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(Debug, AnInputThatIsAlsoAnOutputIsRefused) {
    // Pairs each tool with a file that it writes itself.
    const std::pair<std::string, std::string> cases[] = {{"testepd 1000", "no.txt"},
                                                         {"simetria", "si.txt"},
                                                         {"split", "sp_3.epd"},
                                                         {"pgn2epd", "score.txt"}};
    for (const auto& [tool, file] : cases) {
        WriteFile(file, SOLVED);
        // The input is named through a link, so comparing names is not enough: the tool has to see
        // that both lead to the same file.
        fs::create_symlink(file, file + ".link");
        EXPECT_EQ(Run(tool + " " + file + ".link")[0],
                  "info string cannot use " + file + ".link as input: this tool overwrites it");
        // The refusal must come before the output is opened, as that would empty the file.
        EXPECT_EQ(ReadFile(file), SOLVED);
    }
}

TEST_F(Debug, AnOutputThatFailsIsReported) {
    WriteFile("in", SOLVED + "\n");
    // A folder with the output's name makes creating it fail, while the link to /dev/full lets the
    // file open and makes the writing fail, so both messages are covered.
    for (const char* name : {"si.txt", "score.txt", "tree.txt"}) fs::create_directory(name);
    fs::create_symlink("/dev/full", "sp_29.epd");
    // The suite goes on without si.txt: the message comes once and the line is still counted as
    // solved.
    EXPECT_THAT(Run("testepd 1 in"), AllOf(Contains("info string cannot create ./si.txt").Times(1),
                                           Contains(StartsWith("Test Finalizado 1 - 0 "))));
    EXPECT_THAT(Run("pgn2epd in"), ElementsAre("info string cannot create score.txt"));
    EXPECT_THAT(Run("dumptree"), ElementsAre("info string cannot create tree.txt"));
    EXPECT_THAT(Run("split in"), ElementsAre("info string cannot write sp_29.epd"));
}

TEST_F(Debug, SplitSortsByMaterial) {
    const std::string knight = "4k3/8/8/8/8/8/8/4K1N1 w - -";
    WriteFile("si.txt", "kept");
    // The file number rises as pieces leave the board: the full set goes to sp_0, a lone knight to
    // sp_31. ALL_QUEENS has more than the full set and must stay in sp_0 too.
    WriteFile("all.epd", START + "\r\n;comment\n" + ALL_QUEENS + " id 1;\nquit\n" + knight);
    EXPECT_THAT(Run("split all.epd"),
                ElementsAre(StartsWith("info string line skipped"), "Separacion finalizada"));
    // Lines are copied with their own endings, so the \r\n stays and the last line gets no
    // newline.
    EXPECT_EQ(ReadFile("sp_0.epd"), START + "\r\n" + ALL_QUEENS + " id 1;\n");
    EXPECT_EQ(ReadFile("sp_31.epd"), knight);
    EXPECT_EQ(ReadFile("sp_32.epd"), "");
    // Only the suite runs write si.txt; splitting must leave it alone.
    EXPECT_EQ(ReadFile("si.txt"), "kept");
    // sp_0 to sp_32 make 33, and the other two are si.txt and all.epd.
    EXPECT_EQ(FileCount(), 33 + 2);
}

TEST_F(Debug, SuiteKeepsTheReportOfEachRunMade) {
    // A run whose input cannot be opened makes no report, and this one must not be filed in its
    // place.
    WriteFile("testepd.txt", "an older report");
    for (const char* name : {"split_2.epd", "split_7.epd", "wac.epd"}) WriteFile(name, SOLVED);
    // A folder that is not empty holds the place of the report for wac.epd, so moving it there
    // fails. On this platform "c:" is a plain folder name.
    fs::create_directories("c:/test/result/wac.txt/in the way");
    const Lines lines = Run("suite");
    // The suite makes 38 runs, and three of its input files exist, which leaves 35 messages.
    EXPECT_THAT(lines, Contains(StartsWith("Test Finalizado")).Times(38));
    EXPECT_THAT(lines, Contains(StartsWith("info string cannot open")).Times(35));
    EXPECT_THAT(lines, Contains("info string cannot move ./testepd.txt to c:/test/result/wac.txt"));
    EXPECT_THAT(ReadFile("c:/test/result/split_2.txt"), StartsWith("Test split_2.epd\n"));
    EXPECT_THAT(ReadFile("c:/test/result/split_7.txt"), StartsWith("Test split_7.epd\n"));
    // The two reports and the folder that blocks the third.
    EXPECT_EQ(std::distance(fs::directory_iterator("c:/test/result"), {}), 3);
}

TEST_F(Debug, BStarSearchesItsOwnPositionAndDumpTreeAppends) {
    EXPECT_THAT(Run("dumptree"), IsEmpty());
    EXPECT_EQ(ReadFile("tree.txt"), "");
    // A stalemated root has no moves, so the dump shows 0000 as the selected one.
    Engine.Search("position fen " + STALEMATED + "\ngo movetime 100");
    Run("dumptree");
    const std::string first = ReadFile("tree.txt");
    EXPECT_THAT(
        first, EndsWith("Selected move 0000\n\nRoot Node Value:      0 Opt 0 Pess 0 Prb 0.000 \n"));

    // `bstar` searches ATTACK whatever position was set before, and the rest of the line then
    // dumps that tree behind the earlier dump.
    const Lines answer = Run("bstar debug dumptree");
    ASSERT_THAT(answer, ElementsAre(StartsWith("bestmove ")));
    EXPECT_THAT(LegalMoves(ATTACK), Contains(answer[0].substr(9)));
    EXPECT_THAT(ReadFile("tree.txt"), AllOf(StartsWith(first + "Root " + ATTACK + " bm Qd7+;\n"),
                                            HasSubstr("Selected move " + answer[0].substr(9))));
}

TEST_F(Debug, TheLowerBoundTestAddsUpOverItsRuns) {
    // Black is in check here, and the position is not counted: the report after it still says 0.
    const std::string check = "R5k1/8/8/8/8/8/8/4K3 b - - bm Kg7;\n";
    const std::string bareKings = "4k3/8/8/8/8/8/8/4K3 w - - bm Kd2;\n";
    // The 999 lines that follow are counted, so the first run ends one short of the next report,
    // which is due at 1000.
    WriteFile("vtest11.epd", check + Repeat(bareKings, 999));
    EXPECT_THAT(Run("test1"),
                ElementsAre(MatchesRegex("after 0 position Percent lowerbound ok -?nan dif -?nan"),
                            "Percent lowerbound ok 100.00"));
    // White may pass and keep the pawn, but whoever must move here loses theirs.
    WriteFile("more.epd", bareKings + "8/8/8/3Kp3/4Pk2/8/8/8 w - - bm Kd6;\n");
    // The totals carry over within the engine: the first line here is number 1000 and brings the
    // report, and the second fails, so 1000 of 1001 gives 99.90.
    EXPECT_THAT(Run("eval more.epd"),
                ElementsAre("after 1000 position Percent lowerbound ok 100.00 dif 60.000000",
                            "Percent lowerbound ok 99.90"));
}

TEST_F(Debug, TheEvaluationIsSymmetric) {
    const std::string line = KIWIPETE + " bm a3;";
    WriteFile("suite.epd", line + "\n");
    // Nothing is searched, so the best move is empty and Nodes is 0; equal values for the position
    // and its mirror count as solved.
    EXPECT_THAT(Run("simetria suite.epd"),
                ElementsAre("PARCIAL 0 - 0", line, "", "Nodes 0 nps 0 ",
                            MatchesRegex("Test Finalizado 1 - 0 1.000000 score 500 t=[0-9]+")));
}

// Calls the tools inside the test process, where the globals that they change can be set up and
// looked at.
class Runners : public WithTree {
protected:
    static std::string TestEpd(int limit, const char* file) {
        return OutputOf([&] { CHerramientas::TestEpd(limit, file); });
    }

    // Leaves a history, and a tree, in both of which the mate of MATE_IN_ONE is a repetition.
    void PlayAnEarlierGame() {
        // The root is one king move before MATE_IN_ONE. After h8g8 and a1a8 the position equals
        // the stored CHECKMATED, so the mate counts as a draw, and a run that kept this history or
        // tree would miss the solution.
        GameHistory.Append(CHECKMATED + " ");
        TreeNode* const root = NewRoot(NEGRAS, "7k/5ppp/8/8/8/8/8/R3K3 b - -");
        Search.Expand(root, BStar::CHALLENGE);
        Search.Expand(ChildOf(root, "h8g8"), BStar::CHALLENGE);
        ASSERT_TRUE(ChildOf(ChildOf(root, "h8g8"), "a1a8")->IsDraw());
    }
};

TEST_F(Runners, TheLimitIsAMoveTimeOrALastingProbeLimit) {
    WriteFile("suite.epd", MATE_IN_TWO + " bm Kb6;");
    // The limit, and then the move time and the probes' fixed limit that are in force.
    const int cases[][3] = {{25, 25, 0}, {24, 60000, 24}, {1, 60000, 1}, {5000, 5000, 1}};
    for (const auto& [limit, moveTime, probeLimit] : cases) {
        TestEpd(limit, "suite.epd");
        EXPECT_EQ(PartidaGlobal.TiempoLimite, moveTime) << limit;
        EXPECT_EQ(FixedDepth ? ProbeDepth : 0, probeLimit) << limit;
    }
    // Probes of one ply need a second expansion to see the mate.
    FixedDepth = false;
    EXPECT_THAT(TestEpd(1, "suite.epd"), HasSubstr("\nNodes 2 "));
}

TEST_F(Runners, ASuiteForgetsAnEarlierGameButNotItsOwnLines) {
    WriteFile("wac.epd", SOLVED);
    PlayAnEarlierGame();
    const TreeNode* const root = GetRoot();
    // Neither call searches: the first has no input and the second only evaluates. The root and
    // the one history entry must stay.
    TestEpd(5000, "missing.epd");
    OutputOf([] { CHerramientas::TestSimetria("wac.epd"); });
    EXPECT_EQ(GetRoot(), root) << "a run that searches nothing must leave the game alone";
    EXPECT_EQ(GameHistory.Count, 1);

    EXPECT_THAT(TestEpd(5000, "wac.epd"), HasSubstr("Test Finalizado 1 - 0 "));
    // The run above has cleared the game, so it is set up again for Suite, which finds wac.epd
    // among its own inputs.
    PlayAnEarlierGame();
    EXPECT_THAT(OutputOf(CHerramientas::Suite), HasSubstr("Test Finalizado 1 - 0 "));

    // The first line's two expansions answer the second line as well.
    WriteFile("line.epd", MATE_IN_TWO + " bm Kb6;\nk7/8/1K6/8/8/8/8/7R b - - bm Kb8;");
    EXPECT_THAT(TestEpd(1, "line.epd"),
                AllOf(HasSubstr("\nNodes 2 "), HasSubstr("Test Finalizado 2 - 0 ")));
}

TEST_F(Runners, EpdAndPgnReadAPromotionAsThePieceThatItNames) {
    // White's pawn stands on c7, and can promote on c8, b8 and d8.
    const std::string game = "1. a4 Nf6 2. a5 b5 3. axb6 Bb7 4. bxc7 e6 5. ";
    const std::string fen = "rn1qkb1r/pbPp1ppp/4pn2/8/8/8/1PPPPPPP/RNBQKBNR w KQkq -";
    // Each row gives several spellings of one move. A push that names no piece, or a king, becomes
    // a queen; a capture without a usable piece and a push to e4 are not read as moves.
    const std::pair<Lines, std::string> cases[] = {
        {{"c8N", "c8=N", "c7c8N", "c7c8=N", "c7-c8N", "c7-c8=N", "c7c8n"}, "c7c8n"},
        {{"cxd8R", "cxd8R+", "cxd8=R+", "c7xd8R+", "c7xd8=R", "c7xd8=R+!", "c7d8=R#"}, "c7d8r"},
        {{"cxb8B", "c7xb8=B", "cxb8=b"}, "c7b8b"},
        {{"c8Q", "c7-c8=Q", "c8", "c7c8", "c8=K"}, "c7c8q"},
        {{"cxd8", "c7xd8=K", "e4=Q"}, ""},
    };
    for (const auto& [texts, move] : cases) {
        CDiagrama after = BoardOf(fen);
        // For the last row the move is empty and the board stays at `fen`, so the game must stop
        // there too.
        after.MueveCoordenadas(move);
        for (const std::string& text : texts) {
            CTestEPD test;
            test.Linea = fen + " bm " + text + ";";
            ASSERT_TRUE(test.ParseaLinea());
            // A solution that cannot be read is stored as a1a1.
            EXPECT_EQ(test.Soluciones[0], move.empty() ? "a1a1" : move) << text;

            CReproductorPGN().Partida(game + text, 0);
            EXPECT_EQ(FenOf(PartidaGlobal.Tablero), FenOf(after)) << text;
        }
    }
    CTestEPD black;
    // The moves to avoid go into the same list as the best moves, here for a black pawn, with and
    // without a capture or an equals sign.
    black.Linea = "4k3/8/8/8/8/8/1p6/R3K3 b - - am b1N bxa1R b2-b1=B;";
    ASSERT_TRUE(black.ParseaLinea());
    EXPECT_THAT(black.Soluciones, ElementsAre("b2b1n", "b2a1r", "b2b1b"));
}

TEST_F(Runners, AnAsymmetricEvaluationFailsAndIsDrawn) {
    // Adds a point for each white pawn, so a position differs from its mirror if the sides have
    // unequal numbers of pawns. START has 8 on both sides and passes; MATE_IN_ONE has 0 against 3
    // and fails.
    struct FondOfWhitePawns : CTestSimetria {
        int Puntua(CDiagrama& board) const override {
            return CTestSimetria::Puntua(board) + Popcount64(board.Piezas[PEON][BLANCAS]);
        }
    } test;
    const std::string line = MATE_IN_ONE + " bm Ra8;\n";
    WriteFile("suite.epd", START + " bm e4;\n" + line);
    // The tool writes its log into this folder but does not create it, as the last check of the
    // test shows.
    fs::create_directories("c:/test");
    test.Fichero = "suite.epd";
    EXPECT_THAT(OutputOf([&] { test.Ejecuta(); }), HasSubstr("Test Finalizado 1 - 1 "));
    EXPECT_EQ(ReadFile("no.txt"), line);
    // The log must hold the failed position and then its mirror, with ranks and colors swapped.
    EXPECT_EQ(ReadFile("c:/test/log.txt"), OutputOf([] {
                  BoardOf(MATE_IN_ONE).ImprimeConsola();
                  BoardOf("r3k3/8/8/8/8/8/5PPP/6K1 b - -").ImprimeConsola();
              }));

    fs::remove_all("c:");
    EXPECT_THAT(OutputOf([&] { test.Ejecuta(); }),
                HasSubstr("info string cannot write c:/test/log.txt\n"));
}

TEST_F(Runners, StatisticsCompareTheFirstTwoDepths) {
    // The first move gains 50 and the reply takes it back.
    WriteFile("suite.epd", START + " bm Nc3;\n" + SOLVED);
    CTestCotaInferior test;
    test.Fichero = "suite.epd";
    OutputOf([&] { test.Ejecuta(); });
    // Both lines count as solved, but the statistics hold one case: the line with the mate adds
    // none, and START gives the difference of 50.
    EXPECT_EQ(test.AciertosFinal, 2);
    EXPECT_EQ(OutputOf(ImprimeEstadisticas),
              "info string Estadis d=0 casos:    1 Media=50.00 sdev= 0.00 Cambio 0.00 f:    0 \n");
}

}  // namespace
