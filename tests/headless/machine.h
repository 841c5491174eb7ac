// The machine of the headless build: whatever the plug-in would ask of Windows is a field here.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/pointer.h"

namespace headless {

struct Machine {
    velto::LocalClockTime localTime{2025, 3, 12, 10 * 3600};  // a Wednesday
    int64_t utcSeconds = 1741770000;                          // an hour earlier
    uint32_t ticks = 100000;                                  // sleeping only moves this on

    velto::PixelPoint pointer;  // every window lies at the screen's origin
    bool buttonDown = false;
    bool controlDown = false;
    bool shiftDown = false;

    std::vector<std::u16string> balloons;
    bool hasTrayIcon = false;
};

inline Machine machine;

}  // namespace headless
