// Playing gestures.
#include "tests/support/gesture.h"

#include <utility>

#include "tests/headless/machine.h"

namespace velto::test {

using headless::machine;

// Plays mouse input by setting the machine's pointer, buttons, keys and clock, then sending the
// matching events. A drag runs inside the mouse-down event, where the host's turns move the
// pointer.
void PlayHover(host::Host& host, int32_t area, PixelPoint point) {
    machine.pointer = point;
    host.Send(area, host::EventCode::Cursor);
}

void PlayGesture(host::Host& host, int32_t area, const Gesture& gesture, const std::function<void()>& eachTurn) {
    constexpr uint32_t kPauseMilliseconds = 2000;
    // The pause keeps this press from joining the last one as a double click.
    if (!gesture.followsAtOnce) machine.ticks += kPauseMilliseconds;
    machine.controlDown = gesture.control;
    machine.shiftDown = gesture.shift;
    PlayHover(host, area, gesture.press);

    auto next = gesture.path.begin();
    std::function<void()> outerTurn = std::exchange(host.onTurn, [&] {
        // The turn after the last point reports the button as up, which ends the drag.
        machine.buttonDown = next != gesture.path.end();
        if (machine.buttonDown) machine.pointer = *next++;
        if (eachTurn) eachTurn();
    });
    machine.buttonDown = true;
    host.Send(area, host::EventCode::MouseDown);
    host.onTurn = std::move(outerTurn);

    // The plug-in may take fewer turns than there are points, so the pointer is put at the end.
    if (!gesture.path.empty()) machine.pointer = gesture.path.back();
    machine.buttonDown = machine.controlDown = machine.shiftDown = false;
    host.Send(area, host::EventCode::MouseUp);
}

}  // namespace velto::test
