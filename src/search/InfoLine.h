#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One UCI `info` line, as both searches print it.
struct InfoLine {
    int Depth = 0;
    int SelDepth = 0;
    std::string Pv;
    int Centipawns = 0;
    std::optional<int> MateIn{};  // shown in place of the centipawns; negative when being mated
    std::int64_t Nodes = 0;
    std::int64_t Nps = 0;
    std::int64_t TimeMs = 0;

    void Print() const;
};
