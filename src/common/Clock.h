#pragma once

#include <cstdint>

// Processor time used by the whole process, in milliseconds.
int ClockMs();

// Real time in milliseconds from an arbitrary origin. It never steps back.
std::int64_t RealTimeMs();
