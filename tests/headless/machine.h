// The machine of the headless build: whatever the plug-in would ask of Windows is a field here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cursors.h"
#include "platform/scroll_bars.h"

namespace headless {

struct ScrollBar {
    int32_t area = 0;
    bool horizontal = false;
    velto::PixelRect rect;
    velto::ScrollRange range{};
};

struct Machine {
    velto::LocalClockTime localTime{2025, 3, 12, 10 * 3600};  // a Wednesday
    int64_t utcSeconds = 1741770000;                          // an hour earlier
    uint32_t ticks = 100000;                                  // sleeping only moves this on

    velto::PixelPoint pointer;  // every window lies at the screen's origin
    bool buttonDown = false;
    bool controlDown = false;
    bool shiftDown = false;
    velto::SystemCursor cursor = velto::SystemCursor::Arrow;

    std::map<velto::WindowHandle, ScrollBar> scrollBars;
    velto::ScrollListener scrollListener = nullptr;
    int32_t invalidations = 0;

    int64_t textLayouts = 0;    // made so far, to draw or to measure
    int64_t unitsLaidOut = 0;   // the units of all of them
    int64_t longestLayout = 0;  // the units of the longest, or of the longest text measured
    int64_t unitsMeasured = 0;  // of the texts measured on one line, to place a line of which only a part is drawn

    std::vector<std::u16string> balloons;
    bool hasTrayIcon = false;

    std::map<std::u16string, std::map<std::u16string, std::u16string>> registry;  // by path, then by value name
};

inline Machine machine;

// What the user does to one of the machine's scroll bars.
void ClickScrollBar(velto::WindowHandle bar, velto::ScrollRequest request, int32_t thumb = 0);

}  // namespace headless
