// What each of the four scroll bars stands for in each view, and moving it. The wheel moves the same values.
#pragma once

#include "model/area.h"

namespace velto {

// In the bar's own units: pixels, minutes or users.
struct ScrollExtent {
    int64_t position = 0;
    int64_t total = 0;  // the last position
    int64_t page = 0;
    int64_t first = 0;  // 1 for the users, whose rank counts from 1
};

ScrollExtent ScrollExtentOf(const CalendarArea& area, ScrollKind bar);

enum class ScrollUnit { Line, Page };

// These stay within the limits, and mark the area for redrawing when they change something. They tell whether
// they did. A negative count goes back.
bool ScrollBy(CalendarArea& area, ScrollKind bar, ScrollUnit unit, int32_t count);
bool ScrollTo(CalendarArea& area, ScrollKind bar, int64_t position);

// To a second of the day, in a time grid.
bool ScrollTimeTo(CalendarArea& area, int64_t seconds);

// The list of one day in the month grid.
void ScrollCellTo(DayCell& cell, double offset);

}  // namespace velto
