// A scripted hand on the mouse of the headless machine.
#pragma once

#include "host/host.h"
#include "platform/pointer.h"

namespace velto::test {

struct Gesture {
    PixelPoint press;
    std::vector<PixelPoint> path{};  // a point for each turn that the plug-in gives the host; none for a click
    bool control = false;
    bool shift = false;
    bool followsAtOnce = false;  // soon enough after the last gesture to make a double click
};

// Moves the pointer there and sends the cursor event.
void PlayHover(host::Host& host, int32_t area, PixelPoint point);

// Hovers, presses, follows the path and releases. `eachTurn` is what else the host does in its turns.
void PlayGesture(host::Host& host, int32_t area, const Gesture& gesture, const std::function<void()>& eachTurn = {});

}  // namespace velto::test
