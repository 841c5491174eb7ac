// Between moments and positions, by the scale of the last pass. All are safe before the first one.
#pragma once

#include "model/area.h"

namespace velto {

DateTimeSpan LayoutVisibleRange(const CalendarArea& area);
// No date where nothing lies under the point.
DateTime LayoutPointToDateTime(const CalendarArea& area, PointF point);

// The seconds of the day that a time grid shows at once.
int32_t TimeGridSecondsInSight(const CalendarArea& area);
// Keeps the first visible time inside the day window.
void LayoutClampTimeScroll(CalendarArea& area);
float TimeGridYOfTime(const CalendarArea& area, int32_t secondsOfDay);

// Leaves out the excluded periods; 0 in a view that is no timeline.
int32_t TimelineXOfTime(const CalendarArea& area, Timestamp moment);
// The moment drawn at an x of a timeline, by its scale and scroll offset as they are now; also past its ends.
Timestamp TimelineMomentAtX(const CalendarArea& area, float x);

}  // namespace velto
