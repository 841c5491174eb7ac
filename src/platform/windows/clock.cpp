// The system's clocks, on Windows.
#include "platform/clock.h"

#include <windows.h>

#include <ctime>

namespace velto {

LocalClockTime ClockLocalTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, (now.wHour * 60 + now.wMinute) * 60 + now.wSecond};
}

int64_t ClockUtcSeconds() {
    return std::time(nullptr);
}

uint32_t ClockTicks() {
    return GetTickCount();
}

void ClockSleep(uint32_t milliseconds) {
    Sleep(milliseconds);
}

}  // namespace velto
