#include "uci/MoveTime.h"

#include <algorithm>

int MoveTime(const GoWords& words, int color) {
    constexpr int HORIZON = 30;      // the most moves that the clock is spread over
    constexpr double USABLE = 0.95;  // the share of the clock that may be planned with

    if (words.MoveTime > 0) return *words.MoveTime;
    if (!words.Clock[color]) return 0;

    const int moves = words.MovesToGo >= 1 ? std::min(*words.MovesToGo, HORIZON) : HORIZON;
    const double increment = std::max(words.Increment[color].value_or(0), 0);
    const double available = std::max(USABLE * *words.Clock[color] - 1.0, 0.0);
    const double share = std::min(((moves - 1) * increment + available) / moves, available);
    return std::max(static_cast<int>(share), 1);
}
