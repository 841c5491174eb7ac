// The tracking loop, by which every drag follows the mouse.
//
// The host gets a turn on every pass and may then run any command, as it may in every event and redraw.
// So a drag holds only ids, and looks them up again in each step.
#pragma once

#include <functional>

#include "model/area.h"

namespace velto {

// Where the button went down, and in which view.
struct Press {
    PointF point;
    ViewKind view{};
};

// False once the host has freed the area or changed its view, after which the press means nothing.
bool PressStillHolds(const CalendarArea& area, const Press& press);

// Which passes get a step.
enum class Follow { Movement, Horizontal, Vertical, EveryPass };

// Gets the pointer, and answers false to give the drag up.
using TrackStep = std::function<bool(PointF pointer)>;

// True when the button was released; false when a step gave up or the press no longer holds.
bool TrackPointer(CalendarArea& area, const Press& press, Follow follow, const TrackStep& step);
// The same, and has the host draw the area after each step.
bool TrackAndRedraw(CalendarArea& area, const Press& press, Follow follow, const TrackStep& step);

// Reads the pointer and keeps it as the area's mouse point.
PointF InputUpdateMousePoint(CalendarArea& area);

}  // namespace velto
