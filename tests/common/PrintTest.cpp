/*
 * Pins what reaches the console, log.txt and an output file, and which clock runs on during a
 * sleep. LogEnabled is a global that outlives a test, so the tests that print set it themselves.
 */
#include "common/Print.h"

#include <thread>

#include "common/Clock.h"
#include "common/File.h"
#include "support/Scratch.h"

namespace {

using Printers = InScratchFolder;
using Files = InScratchFolder;

TEST_F(Printers, WriteToTheLogOnlyWhileItIsOn) {
    const auto printAndLog = [] {
        Print("shown %d\n", 1);
        Log("hidden %s\n", "too");
    };
    LogEnabled = 0;
    EXPECT_EQ(OutputOf(printAndLog), "shown 1\n");
    EXPECT_FALSE(std::filesystem::exists("log.txt"));
    LogEnabled = 1;
    EXPECT_EQ(OutputOf(printAndLog), "shown 1\n");
    EXPECT_EQ(ReadFile("log.txt"), "shown 1\nhidden too\n");

    // A folder under the log's name keeps the log from being opened as a file; the console text
    // must come out unchanged even so.
    std::filesystem::remove("log.txt");
    std::filesystem::create_directory("log.txt");
    EXPECT_EQ(OutputOf(printAndLog), "shown 1\n");
    LogEnabled = 0;
    EXPECT_STREQ(LogFileName(), ".\\log.txt");
}

TEST_F(Files, ReportAFullDiskOnce) {
    LogEnabled = 0;
    // /dev/full opens normally but refuses the data once it is flushed; the later write and the
    // close must not print the error again.
    EXPECT_EQ(OutputOf([] {
                  OutputFile file;
                  ASSERT_TRUE(file.Create("/dev/full"));
                  file.Write("lost");
                  file.Flush();
                  file.Write("lost");
                  EXPECT_FALSE(file.Close());
              }),
              "info string cannot write /dev/full\n");
}

TEST(Clocks, OnlyRealTimePassesInSleep) {
    const int processor = ClockMs();
    const std::int64_t real = RealTimeMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GE(RealTimeMs() - real, 200);
    EXPECT_LT(ClockMs() - processor, 200);
}

}  // namespace
