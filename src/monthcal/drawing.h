// Drawing a date picker.
#pragma once

#include "monthcal/picker.h"
#include "render/draw_context.h"

namespace velto {

// Draws the months that lie in the area, records where everything is, and lowers the changed flag.
void MonthCalDraw(MonthCalendarArea& picker, DrawContext& context);

}  // namespace velto
