// The system's clocks.
#pragma once

#include <cstdint>

namespace velto {

struct LocalClockTime {
    int32_t year = 0;
    int32_t month = 0;    // 1 to 12
    int32_t day = 0;      // 1 to 31
    int32_t seconds = 0;  // since midnight
};

LocalClockTime ClockLocalTime();

// Seconds since 1970-01-01 00:00 UTC.
int64_t ClockUtcSeconds();

// Milliseconds since the machine started; wraps after 49 days.
uint32_t ClockTicks();

void ClockSleep(uint32_t milliseconds);

}  // namespace velto
