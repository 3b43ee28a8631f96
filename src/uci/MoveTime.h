#pragma once

#include <optional>

// What a `go` command said; a word that was not given has no value.
struct GoWords {
    std::optional<int> Clock[2], Increment[2];  // in milliseconds, by colour
    std::optional<int> MovesToGo, MoveTime, Depth, Nodes, Mate;
};

// The milliseconds that `color` gets for this move: at least 1, or 0 if no time was named for it.
int MoveTime(const GoWords& words, int color);
