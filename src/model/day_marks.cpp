// Marked days and highlighted hours.
#include "model/day_marks.h"

#include "model/area.h"

namespace velto {

const MarkedDay* MarkedDayFind(const CalendarArea& area, CalDate date) {
    return ArrayFindIf(area.markedDays, [date](const MarkedDay& day) { return day.date == date; });
}

MarkedDay* MarkedDayFindOrAdd(CalendarArea& area, CalDate date) {
    // A date without a mark gives position 0. Going by position also yields a mark that can be
    // changed, which the const lookup does not.
    const int32_t position = ArrayPositionOf(area.markedDays, MarkedDayFind(area, date));
    if (position != 0) return ArrayAt(area.markedDays, position);
    return ArrayAppend(area.markedDays, {.id = ++area.lastMarkedDayId, .date = date});
}

DynArray<TimeHighlight>* TimeRangeListOf(CalendarArea& area, int32_t userId) {
    if (userId == 0) return &area.highlights;
    AreaUser* user = UserFind(area, userId);
    return user ? &user->highlights : nullptr;
}

TimeHighlight* TimeRangeAdd(CalendarArea& area, int32_t userId, TimeHighlight highlight) {
    DynArray<TimeHighlight>* list = TimeRangeListOf(area, userId);
    // An unknown user ends here, before an id is used up.
    if (!list) return nullptr;
    // Replaces any id the caller filled in. The area and its users share this counter, so their
    // highlights do not get the same id.
    highlight.id = ++area.lastHighlightId;
    return ArrayAppend(*list, std::move(highlight));
}

}  // namespace velto
