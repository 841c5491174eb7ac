// Following the mouse while its button is held.
#include "interaction/tracking.h"

#include "core/host_bridge.h"
#include "interaction/mouse_point.h"

namespace velto {
namespace {

bool CallsForStep(Follow follow, PointF previous, PointF pointer) {
    if (follow == Follow::Horizontal) return pointer.x != previous.x;
    if (follow == Follow::Vertical) return pointer.y != previous.y;
    return follow == Follow::EveryPass || pointer != previous;
}

}  // namespace

bool PressStillHolds(const CalendarArea& area, const Press& press) {
    return !area.freed && area.view.kind == press.view;
}

bool TrackPointer(CalendarArea& area, const Press& press, Follow follow, const TrackStep& step) {
    const FollowerReloadsHeld held;
    PointF previous = press.point;
    while (PressStillHolds(area, press) && HostPollMouseDown() && PressStillHolds(area, press)) {
        const PointF pointer = InputUpdateMousePoint(area);
        if (CallsForStep(follow, previous, pointer) && !step(pointer)) return false;
        previous = pointer;
    }
    return PressStillHolds(area, press);
}

bool TrackAndRedraw(CalendarArea& area, const Press& press, Follow follow, const TrackStep& step) {
    return TrackPointer(area, press, follow, [&](PointF pointer) {
        const bool goesOn = step(pointer);
        AreaRequestRedraw(area, RedrawReason::WhileTracking);
        return goesOn;
    });
}

PointF InputUpdateMousePoint(CalendarArea& area) {
    return area.input.mouse = InputGetMousePoint(area.form.window);
}

}  // namespace velto
