// The executable, driven through pipes as a chess program would drive it.
#include <thread>

#include "common/File.h"
#include "search/Partida.h"
#include "support/Positions.h"
#include "support/Process.h"
#include "uci/MoveTime.h"
#include "uci/Uci.h"

namespace {

// Longer than the tests wait, so a search that gets it must be ended by something else.
const std::string GO_FOREVER = "go movetime 2000000000";

std::string Unknown(const std::string& word) { return "info string token <" + word + ">"; }

// The mixed case of the command shows that case is ignored. ElementsAre also fixes the order and
// allows no further line.
TEST(Uci, IdentifiesItself) {
    EXPECT_THAT(Process().Ask("UcI"),
                ElementsAre("id name Quarvelin 1.01 MV", "id author Belmiro Quastenhoff",
                            "option name credit_nps type spin default 700000 min 0 max 4000000",
                            "option name ufo_eval type check default true",
                            "option name cpus type spin default 1 min 0 max 256",
                            "option name Threads type spin default 1 min 0 max 256", "uciok"));
}

// A tab or carriage return separates words too. A second blank makes an empty word: where a
// command is due it ends the line, so "isready  isready" answers once, while within position it
// only ends the arguments and "moves" is then read as a command. The longest line accepted has
// 32767 characters; 4096 times "isready " is 32768, and the whole line is dropped.
TEST(Uci, ReadsWordsSeparatedByExactlyOneBlank) {
    const std::pair<std::string, Lines> cases[] = {
        {"isready\tisready\r", {"readyok", "readyok"}},
        {"ucinewgame ponderhit stop isready", {"readyok"}},
        {" isready", {}},
        {"isready  isready", {"readyok"}},
        {"hello %s%n", {Unknown("hello"), Unknown("%s%n")}},
        {"setoption name Hash value 16", {Unknown("value"), Unknown("16")}},
        {"position startpos  moves e2e4", {Unknown("moves"), Unknown("e2e4")}},
        {"setoption\nsetoption name\nsetoption name cpus\nsetoption name Threads value", {}},
        {Repeat("x", 32767), {Unknown(Repeat("x", 32767))}},
        {Repeat("isready ", 4096), {"info string line of more than 32767 characters ignored"}},
    };
    Process engine;
    for (const auto& [line, answer] : cases) EXPECT_EQ(engine.Ask(line), answer) << line;
}

TEST(Uci, EndsAtQuitAndReadsALastLineWithoutLineFeed) {
    for (const char* input : {"stop isready quit uci\nuci\n", "isready"}) {
        Process engine;
        // The second input has to arrive without a line feed, so that only the end of the input
        // completes the line.
        engine.Write(input);
        EXPECT_THAT(engine.Finish(), ElementsAre("readyok"));
    }
}

// All four inputs lead to the same mate by a1a8. The counters of the FEN may be absent or have 90
// digits, the impossible e2e5 is passed over while b7b6 still counts, and 360 plies of shuffling
// kings do not turn the mate into a draw.
TEST(Uci, SearchesThePositionGiven) {
    const std::string before = "6k1/1p3ppp/8/8/8/8/8/R3K3 b - -";
    Process engine;
    // No position has been sent yet, so the search must start from the initial one.
    EXPECT_THAT(LegalMoves(START), Contains(engine.BestMove("go movetime 30")));
    for (const std::string& position :
         {MATE_IN_ONE, before + " moves b7b6", before + " 0 1 moves e2e5 b7b6",
          before + " " + Repeat("9", 90) + " 1 moves " + Repeat("g8h8 e1e2 h8g8 e2e1 ", 90) +
              "b7b6"}) {
        const Lines lines = engine.Search("position fen " + position + "\ngo depth 1");
        EXPECT_EQ(lines.back(), "bestmove a1a8") << position;
        // The last line is the best move, so the one before it is the final info line.
        EXPECT_THAT(lines.end()[-2],
                    MatchesRegex("info depth 1 seldepth 1 pv a1a8  score mate 1 "
                                 "nodes [0-9]+ nps [0-9]+ hashfull 0 time [0-9]+"));
    }
}

// The first search must leave the position as it was. Had its move stayed on the board, the second
// could not report mate in two again.
TEST(Uci, ASecondGoSearchesTheSamePosition) {
    Process engine;
    engine.Send("position fen " + MATE_IN_TWO);
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(engine.Search("go depth 200").end()[-2], HasSubstr("score mate 2 "));
    }
}

// After the listed moves the lone king is in check on h8. Going to g8 brings back a position that
// already occurred in the game, which the losing side should prefer to h7.
TEST(Uci, ALosingSideRepeatsAPositionOfTheGame) {
    const Lines lines = Process().Search(
        "position fen 7k/8/8/8/8/8/8/KQ6 w - - moves b1b2 h8g8 b2b1 g8h8 b1b2\ngo depth 1 movetime "
        "1");
    EXPECT_EQ(lines.back(), "bestmove h8g8");
}

// A finished game gives the null move alone. An unplayable position is reported once, when it is
// set, and every go after it still gets an answer. In the last case a7a6 ignores the queen's
// check, which leaves Black in check with White to move.
TEST(Uci, AnswersWithNoMoveWhereThereIsNone) {
    Process engine;
    for (const std::string& fen : {CHECKMATED, STALEMATED}) {
        EXPECT_THAT(engine.Search("position fen " + fen + "\ngo"), ElementsAre("bestmove 0000"));
    }
    for (const char* words :
         {"", " fen", " nonsense", " fen 4k3/8/8/8/8/8/8/4K3 w moves e1e2",
          " fen 8/8/8/8/8/8/8/8 w - - 0 1 moves a1a2", " startpos moves e2e4 f7f5 d1h5 a7a6"}) {
        EXPECT_THAT(engine.Ask("position" + std::string(words) + "\ngo\ngo"),
                    ElementsAre(StartsWith("info string position is not playable: "),
                                "bestmove 0000", "bestmove 0000"))
            << words;
    }
    // A new game must bring back the initial position after the unplayable ones.
    EXPECT_THAT(LegalMoves(START), Contains(engine.BestMove("ucinewgame\ngo movetime 1")));
}

TEST(Uci, ATinyClockGetsTheRootsExpansionAlone) {
    Process engine;
    for (const char* go : {"go movetime 15", "go wtime 32 btime 60000", "go wtime -5"}) {
        // With one expansion, the figure for nodes is the time.
        const std::string info = engine.Search(go).end()[-2];
        // The info line ends with the time, so the text after its last blank is that figure. A
        // line ending in "time 3" must also contain " nodes 3 ".
        EXPECT_THAT(info, HasSubstr(" nodes " + info.substr(info.rfind(' ') + 1) + " ")) << go;
    }
}

// Each combination has to end in a legal move, whatever the credit. The two go lines with huge
// numbers carry their own stop, since the time they ask for would outlast the test.
TEST(Uci, SurvivesExtremeNumbers) {
    const std::string huge = Repeat("9", 30);
    Process engine;
    for (const std::string& credit : {std::string("0"), "-" + huge, huge}) {
        engine.Send("setoption name credit_nps value " + credit);
        for (const std::string& go :
             {std::string("go movetime 40 wtime"),
              "go mate " + huge + " movetime " + huge + "\nstop",
              "go wtime " + huge + " winc " + huge + " movestogo " + huge + "\nstop"}) {
            EXPECT_THAT(LegalMoves(START), Contains(engine.BestMove(go))) << credit << " " << go;
        }
    }
    // The thirty nines are limited to 2147483647, the largest 32-bit int, instead of wrapping
    // round.
    EXPECT_THAT(engine.Search("go movetime 30 depth " + huge)[0],
                StartsWith("info depth 2147483647 "));
}

// Zero moves to go means that none were given, and 40 with a negative increment gives the same
// 1899. A single move to go gets 56999 of 60000, not the whole clock, and a large increment cannot
// push the time past the clock: 1000 with 5000 gives 949. A nearly empty or negative clock still
// gives 1.
TEST(MoveTimes, ShareTheClockOut) {
    // The clock, the increment, the moves to go, and the time for this move.
    const int cases[][4] = {{60000, 0, 0, 1899},     {60000, 1000, 0, 2866}, {60000, 0, 1, 56999},
                            {60000, -100, 40, 1899}, {1000, 5000, 0, 949},   {500, 0, 0, 15},
                            {32, 0, 0, 1},           {-5000, 0, 0, 1}};
    for (const auto& [clock, increment, moves, time] : cases) {
        GoWords words;
        words.Clock[NEGRAS] = clock;
        words.Increment[NEGRAS] = increment;
        words.MovesToGo = moves;
        EXPECT_EQ(MoveTime(words, NEGRAS), time) << clock;
        // White has no clock in these words, and 0 stands for no limit from the clock.
        EXPECT_EQ(MoveTime(words, BLANCAS), 0);
        // An explicit time for the move takes precedence over the clock.
        words.MoveTime = 5000;
        EXPECT_EQ(MoveTime(words, NEGRAS), 5000);
    }
}

// White's 60000 and 1000 give 2866, as in the table above. After e2e4 it is Black's turn, so 30000
// and 2000 count instead.
TEST(MoveTimes, ComeFromTheWordsOfGoForTheSideToMove) {
    const std::string go = "\ngo wtime 60000 btime 30000 winc 1000 binc 2000";
    const std::pair<std::string, int> cases[] = {
        {go, 2866}, {" moves e2e4" + go, 2883}, {go + " movestogo 10", 6599}};
    for (const auto& [words, time] : cases) {
        std::string commands = "position startpos" + words;
        // The stream reads straight from the string's buffer, which must be writable for this call
        // and must outlive the stream. The string is declared first for that reason.
        const FileHandle input{fmemopen(commands.data(), commands.size(), "r")};
        // The loop runs in this process, not in the executable, so that the limit it sets can be
        // read afterwards.
        OutputOf([&] { CUci().Loop(input.get()); });
        EXPECT_EQ(PartidaGlobal.TiempoLimite, time) << commands;
    }
}

// The parameter is the number of slots.
class UciThreads : public TestWithParam<int> {
protected:
    // Engine is declared further down but is constructed before this body runs, so it can already
    // take commands.
    UciThreads() { SetThreads(GetParam()); }
    void SetThreads(int count) {
        Engine.Ask("setoption name threads value " + std::to_string(count));
    }

    Process Engine;
};

// The stop may be read before the search has properly begun, and a lost one would leave it running
// for the full time. The outcome depends on timing, hence the fifty rounds.
TEST_P(UciThreads, AStopRightAfterGoIsNeverLost) {
    for (int i = 0; i < 50; ++i) {
        const Lines lines = Engine.Search(GO_FOREVER + "\nstop");
        EXPECT_THAT(lines.end()[-2], StartsWith("info depth"));
        // The nine characters removed are "bestmove " with its blank.
        EXPECT_THAT(LegalMoves(START), Contains(lines.back().substr(9)));
    }
}

// A stop without a running search must not be remembered. Otherwise the search would end before it
// finds the mate.
TEST_P(UciThreads, AnEarlierStopDoesNotEndTheNextSearch) {
    Engine.Send("stop\nposition fen " + MATE_IN_TWO);
    EXPECT_THAT(Engine.Search("go depth 200").end()[-2], HasSubstr("score mate 2 "));
}

TEST_P(UciThreads, EndlessProbesGiveWayToTheClockAndToStop) {
    Engine.Send("position fen " + ALL_QUEENS);
    EXPECT_THAT(LegalMoves(ALL_QUEENS), Contains(Engine.BestMove("go movetime 100")));
    Engine.Send(GO_FOREVER);
    // Gives the search time to get going, so that isready is answered in the middle of it and
    // without ending it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(Engine.Ask("isready"), ElementsAre("readyok"));
    EXPECT_THAT(LegalMoves(ALL_QUEENS), Contains(Engine.BestMove("stop")));
}

TEST_P(UciThreads, CommandsThatChangeTheGameFirstGetTheirBestMove) {
    for (const char* command : {"position startpos moves e2e4", "ucinewgame",
                                "setoption name ufo_eval value false", "debug reset"}) {
        Engine.Send(GO_FOREVER + " depth 4");
        // Waits until the search is really under way before the command that interrupts it.
        Engine.ReadUntil("info depth");
        EXPECT_THAT(Engine.Ask(command), Contains(StartsWith("bestmove")).Times(1)) << command;
    }
    // Each further go has to finish the search before it, and the end of the input the last one,
    // so three best moves are due.
    Engine.Send(GO_FOREVER + "\n" + GO_FOREVER + "\n" + GO_FOREVER);
    EXPECT_THAT(Engine.Finish(), Contains(StartsWith("bestmove")).Times(3));
}

TEST_P(UciThreads, PlayAGameOnAReusedTreeAndLeaveNoThreadBehind) {
    // One search comes before the count, so that threads which start only with a search are
    // included in it.
    Engine.BestMove("go movetime 1");
    Engine.Ask("ucinewgame");
    const int threads = Engine.ThreadCount();
    CDiagrama board = BoardOf(START);
    std::string position = "position startpos moves";
    // The board here mirrors the game, and each move is checked against it before it is played.
    // The game may end before 16 plies.
    for (int ply = 0; ply < 16 && !LegalMoves(FenOf(board)).empty(); ++ply) {
        const std::string move = Engine.BestMove(position + "\ngo movetime 60");
        ASSERT_THAT(LegalMoves(FenOf(board)), Contains(move)) << position;
        board.MueveCoordenadas(move);
        position += " " + move;
        // Adds two slots in the middle of the game, so the remaining moves are searched with a
        // different number of threads.
        if (ply == 8) SetThreads(GetParam() + 2);
    }
    SetThreads(GetParam());
    // The system may go on listing a thread for a moment after it has been joined.
    for (int i = 0; i < 1000 && Engine.ThreadCount() > threads; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The upper bound finds threads left over from the two extra slots, the lower one a missing
    // thread.
    EXPECT_THAT(Engine.ThreadCount(), AllOf(Le(threads), Ge(GetParam())));
}

// Every UciThreads test runs once with one slot and once with four, and the number becomes part of
// its name.
INSTANTIATE_TEST_SUITE_P(Slots, UciThreads, Values(1, 4), PrintToStringParamName());

// Searches that end by themselves after 8001 expansions, and so always end alike.
void ExpectSearch(const std::string& commands, std::size_t infoLines, const std::string& pv,
                  int score) {
    // The time is appended to the last line, so the commands must end in a go without a line feed.
    // Ten minutes keep the clock from ending the search first.
    const Lines lines = Process().Search(commands + " movetime 600000");
    // The best move is the one line beyond the info lines. The count must be right before the last
    // info line is indexed.
    ASSERT_EQ(lines.size(), infoLines + 1);
    EXPECT_THAT(lines[infoLines - 1],
                HasSubstr(" pv " + pv + "  score cp " + std::to_string(score) + " "));
    EXPECT_EQ(lines.back(), "bestmove " + pv.substr(0, 4));
}

TEST(FullSizeSearch, OfAMiddleGame) {
    ExpectSearch("position fen " + ATTACK + "\ngo depth 4", 3,
                 "e4g3 f5b5 e1e6 e8f7 a2a4 b5c5 e6e3 f7g8 d4e4 c5a7", 150);
}

TEST(FullSizeSearch, ForBlack) {
    ExpectSearch("position startpos moves e2e4\ngo depth 4", 12,
                 "b8c6 b1c3 e7e5 g1f3 f8c5 f1d3 g8f6 e1g1 e8g8", -5);
}

// The credit is lowered from its default of 700000 to 1000 before the search. Each ExpectSearch
// starts its own process, so the setting does not reach other tests.
TEST(FullSizeSearch, OfAnEndingWithBudgetedProbes) {
    ExpectSearch(
        "setoption name credit_nps value 1000\nposition fen " + ROOK_ENDING + "\ngo", 9,
        "b4f4 h4g3 f4c4 h5h7 b5b6 c7b6 a5b6 g3g2 b6c6 h7h6 c6d5 g2f2 e2e4 f2e3 c4c3 e3d2 c3f3", 75);
}

}  // namespace
