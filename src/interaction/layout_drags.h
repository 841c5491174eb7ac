// The drags that change how an area is laid out, and not what it holds. All are re-entrant.
#pragma once

#include "interaction/tracking.h"

namespace velto {

void DragSideTableSplitter(CalendarArea& area, const Press& press);
void DragAllDaySplitter(CalendarArea& area, const Press& press);
// False, and nothing happens, when the press is on no column's edge.
bool DragColumnWidth(CalendarArea& area, const Press& press);

void DragTimeMarker(CalendarArea& area, const Press& press);
// In the scale of a timeline: rightwards for fewer days, leftwards for more.
void DragHeaderZoom(CalendarArea& area, const Press& press);

// A press beside the thumb turns a page.
void DragCellScroller(CalendarArea& area, const Press& press, DayCell& cell);

}  // namespace velto
