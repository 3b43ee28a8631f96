#pragma once

#include <string_view>

// The latest positions of the game, as FEN texts, so that the search can see a repetition coming.
class PositionHistory {
public:
    static constexpr int CAPACITY = 300;

    int Count = 0;
    char Fens[CAPACITY][100] = {};  // oldest first

    void Clear() { Count = 0; }
    // A full history gives up its oldest text.
    void Append(std::string_view fen);
    int Contains(const char* fen) const;
};

// The game that the last `position` command gave.
extern PositionHistory GameHistory;
