// The days along a timeline, each as wide as its shown minutes. Days count from 0, the base date.
#pragma once

#include "model/area.h"

namespace velto {

int32_t TimelineDayCount(const CalendarArea& area);
// The days that fill the width of the content.
int32_t TimelineDaysAtOnce(const CalendarArea& area);

CalDate TimelineDate(const CalendarArea& area, int32_t day);

// The minutes that take room between the start of the base date and a minute of a day; negative before it.
int64_t TimelineShownMinutes(const CalendarArea& area, int32_t day, int32_t minute = 0);
float TimelineXOfDay(const CalendarArea& area, int32_t day, int32_t minute = 0);

struct TimelineDays {
    int32_t first = 0;
    int32_t end = 0;  // the day after the last
};

TimelineDays TimelineDaysInSight(const CalendarArea& area);

// Fills in the cells of the days in sight that take any room.
void TimelineLayoutDayCells(CalendarArea& area);

}  // namespace velto
