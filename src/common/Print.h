// The console, which carries the UCI protocol, and its copy in "log.txt".
#pragma once

#include <atomic>

// Switches the log file on (not 0) and off.
extern std::atomic<int> LogEnabled;

// Writes to standard output at once, and to the log while it is on. The text of one call is never
// mixed with another thread's.
[[gnu::format(printf, 1, 2)]] void Print(const char* format, ...);

// Writes to the log alone, while it is on.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

// The log's name spelled with a backslash.
const char* LogFileName();
