// Bringing a day to the left edge of the views that scroll through their days, and keeping what is in sight while
// the days at once change.
#pragma once

#include "model/area.h"

namespace velto {

// By the last layout. A date that is not set stands for the first day.
ResultCode ScrollToDate(CalendarArea& area, CalDate date);

// Shows that many days at once, 0 for all. What lay in the middle of the content stays there, as near as the scroll
// range lets it: a timeline keeps its moment, the day columns their day.
void ScrollShowDays(CalendarArea& area, int32_t days);

}  // namespace velto
