// Where the days of a timeline lie.
#include "views/timeline/axis.h"

namespace velto {
namespace {

// The first day for which `holds` is true, as it is for all later ones; the day count when there is none.
template <class Predicate>
int32_t FirstDayWhere(const CalendarArea& area, Predicate holds) {
    // A binary search: the days below `low` fail, and those from `high` on hold. With 7 days and
    // the first match at 5, the middles are 3, 5 and 4, and both bounds meet at 5.
    int32_t low = 0;
    int32_t high = TimelineDayCount(area);
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

int32_t TimelineDayCount(const CalendarArea& area) {
    return std::clamp(area.view.dayCount, 1, kMostDisplayedDays);
}

int32_t TimelineDaysAtOnce(const CalendarArea& area) {
    const int32_t dayCount = TimelineDayCount(area);
    // Zero or less means that all days are shown at once.
    return area.view.visibleDays > 0 ? std::min(area.view.visibleDays, dayCount) : dayCount;
}

CalDate TimelineDate(const CalendarArea& area, int32_t day) {
    return DateFromDayNumber(int64_t{DateToDayNumber(area.view.baseDate)} + day);
}

int64_t TimelineShownMinutes(const CalendarArea& area, int32_t day, int32_t minute) {
    const int64_t minutes = int64_t{day} * kMinutesPerDay + minute;
    // Moments up to the start of the base date are not closed up, so day -1 stays at -1440.
    if (minutes <= 0) return minutes;
    const int64_t start = DateToSeconds(area.view.baseDate, 0);
    return (ExcludedPeriodsCloseUp(area.excluded, start + minutes * kSecondsPerMinute) - start) / kSecondsPerMinute;
}

float TimelineXOfDay(const CalendarArea& area, int32_t day, int32_t minute) {
    const double seconds = TimelineShownMinutes(area, day, minute) * kSecondsPerMinute;
    // The scale must be above zero here. At 864 seconds per pixel a day without excluded time is
    // 100 pixels wide. The result keeps its fraction, unlike that of TimelineXOfTime.
    return ToFloat(area.layout.content.left + seconds / area.options.secondsPerPixel - area.scroll.timeline.value);
}

TimelineDays TimelineDaysInSight(const CalendarArea& area) {
    const RectF& content = area.layout.content;
    // `end` is one past the last day in sight. With days 100 wide, a content 250 wide and a scroll
    // of 150, day 1 spans -50 to 50 and day 4 starts at 250, so the range is 1 to 4 and covers
    // days 1, 2 and 3.
    return {FirstDayWhere(area, [&](int32_t day) { return TimelineXOfDay(area, day + 1) > content.left; }),
            FirstDayWhere(area, [&](int32_t day) { return TimelineXOfDay(area, day) >= content.right; })};
}

void TimelineLayoutDayCells(CalendarArea& area) {
    const RectF& inner = area.layout.inner;
    const TimelineDays days = TimelineDaysInSight(area);
    for (int32_t day = days.first; day < days.end; ++day) {
        const RectF rect{inner.top, TimelineXOfDay(area, day), TimelineXOfDay(area, day + 1), inner.bottom};
        // Slots are looked up from 1, so day 0 asks for 1. A day without a slot, or one whose
        // hours are all excluded and so has no width, is passed over and its cell left untouched.
        DayCell* cell = ArrayAt(area.layout.dayCells, day + 1);
        if (cell && !rect.empty()) *cell = {.rect = rect, .date = TimelineDate(area, day), .valid = true};
    }
}

}  // namespace velto
