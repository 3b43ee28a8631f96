/*
 * Reads the process's processor time and a steady clock, both as whole milliseconds.
 */
#include "common/Clock.h"

#include <chrono>
#include <ctime>

int ClockMs() {
    // The factor 0.001 below is right only for a million ticks per second.
    static_assert(CLOCKS_PER_SEC == 1000000);
    return static_cast<int>(static_cast<std::int64_t>(static_cast<double>(std::clock()) * 0.001));
}

std::int64_t RealTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
