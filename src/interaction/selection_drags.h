// The Gantt chart's drags over many tasks. Both are re-entrant.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// Selects what a rubber band meets, in every selection mode.
void DragMarquee(CalendarArea& area, const Press& press);

// Moves the selected tasks that are not locked. One refusal undoes all of it.
void DragMoveSelection(CalendarArea& area, const Press& press);

}  // namespace velto
