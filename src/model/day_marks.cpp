// Marked days and highlighted hours.
#include "model/day_marks.h"

#include "model/area.h"

namespace velto {

const MarkedDay* MarkedDayFind(const CalendarArea& area, CalDate date) {
    return ArrayFindIf(area.markedDays, [date](const MarkedDay& day) { return day.date == date; });
}

TimeHighlight* TimeRangeAdd(CalendarArea& area, int32_t userId, TimeHighlight highlight) {
    AreaUser* user = userId != 0 ? UserFind(area, userId) : nullptr;
    if (userId != 0 && !user) return nullptr;
    highlight.id = ++area.lastHighlightId;
    return ArrayAppend(user ? user->highlights : area.highlights, std::move(highlight));
}

}  // namespace velto
