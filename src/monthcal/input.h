// What the pointer does in a date picker. All of it goes by where the last draw put things.
#pragma once

#include "monthcal/picker.h"

namespace velto {

void MonthCalHitTest(MonthCalendarArea& picker, PointF point);
// Selects the day under the point, of whichever month.
void MonthCalMouseDown(MonthCalendarArea& picker, PointF point);
// Offers the host the tip of the day under the point.
void MonthCalShowDayText(const MonthCalendarArea& picker, PointF point);

}  // namespace velto
