// The command loop. Whatever it reads, it must end, and stop any search that it began.
#include <cctype>

#include "Fuzz.h"
#include "uci/Uci.h"

void Fuzz(const std::string& input) {
    // These run for as long as they are told to, or read any file that the input happens to name.
    // The readers behind them have fuzzers of their own.
    std::string lower = input;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* tool :
         {"perft", "bstar", "testepd", "split", "simetria", "pgn2epd", "debug eval"}) {
        if (lower.find(tool) != std::string::npos) return;
    }

    const FileHandle commands{
        std::fopen(AsFile("setoption name cpus value 1 position startpos\n" + input), "r")};
    CUci().Loop(commands.get());
    std::remove("tree.txt");
}
