// A whole game under a real client: an adapter that checks every move and ends the game itself.
#include "support/Process.h"

namespace {

using RealClient = InScratchFolder;

TEST_F(RealClient, PlaysAWholeGameAgainstItself) {
    // The adapter takes a blank in the engine's path for the start of its arguments.
    std::filesystem::create_symlink(ENGINE_PATH, "quarvelin");
    Process adapter({POLYGLOT_PATH, "-noini", "-ec", "./quarvelin"});
    adapter.Send("xboard\nprotover 2");
    EXPECT_THAT(adapter.ReadUntil("feature done=1"), Contains(HasSubstr("Quarvelin 1.01 MV")));
    adapter.Send("new\neasy\nlevel 0 0:01 0");

    // Each `go` has the engine play the side to move, and the pong comes after all that it causes.
    int plies = 0;
    std::string result;
    while (result.empty()) {
        adapter.Send("time 100\notim 100\ngo");
        ASSERT_THAT(adapter.ReadLine(), StartsWith("move ")) << "at ply " << plies;
        ++plies;
        adapter.Send("force\nping 1");
        for (const std::string& line : adapter.ReadUntil("pong 1")) {
            if (line != "pong 1") result += line;
        }
    }
    EXPECT_THAT(result, MatchesRegex("(1-0|0-1) \\{.* mates\\}|1/2-1/2 \\{.*\\}"));
    EXPECT_GE(plies, 4);
    adapter.Send("quit");
    adapter.Finish();
}

}  // namespace
