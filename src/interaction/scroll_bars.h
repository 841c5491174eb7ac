// The scroll-bar windows of a calendar area on a form.
#pragma once

#include "model/area.h"

namespace velto {

// At the start and the end of an area's life.
void ScrollBarsAttach(const CalendarArea& area);
void ScrollBarsDetach(CalendarArea& area);

// Makes, moves and destroys the windows as the layout says, and gives them their ranges.
void ScrollSync(CalendarArea& area);
void ScrollBarsMoveAll(const CalendarArea& area);
// The next ScrollSync makes them again.
void ScrollBarsDestroyAll(CalendarArea& area);

}  // namespace velto
