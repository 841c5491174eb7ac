// The commands about the periods that take no room on a timeline.
#include "commands/excluded_periods.h"

#include "model/area.h"

namespace velto {
namespace {

// Nothing when the two arrays differ in size.
std::optional<DynArray<DateTime>> ReadMoments(const HostVariable& dateArray, const HostVariable& timeArray) {
    const DynArray<CalDate> dates = HostArrayDates(dateArray);
    // The times are read as doubles, so each is cut to a whole number when its row is joined with
    // the date.
    const DynArray<double> times = HostArrayNumbers(timeArray);
    if (dates.count != times.count) return std::nullopt;
    DynArray<DateTime> moments;
    for (int32_t row = 0; row < dates.count; ++row) ArrayAppend(moments, {dates[row], Truncate(times[row])});
    return moments;
}

// Picks one field out of each period. Rows keep their order and number, so row n of the four
// arrays filled from it belongs to the same period.
template <class Field>
DynArray<Field> ColumnOf(const DynArray<DateTimeSpan>& periods, Field DateTimeSpan::*field) {
    DynArray<Field> column;
    for (const DateTimeSpan& period : periods) ArrayAppend(column, period.*field);
    return column;
}

}  // namespace

// Reads and checks all four arrays before it touches the area, so a mismatch leaves the old
// periods in place.
ResultCode CmdSetExcludedPeriods(CalendarArea& area, const HostVariable& startDates, const HostVariable& startTimes,
                                 const HostVariable& endDates, const HostVariable& endTimes) {
    const auto starts = ReadMoments(startDates, startTimes);
    const auto ends = ReadMoments(endDates, endTimes);
    // The counts may be compared only once both lists are known to exist. Three starts with two
    // ends fail here, even though each pair of arrays agrees in itself.
    if (!starts || !ends || starts->count != ends->count) return ResultCode::ArraySizesDiffer;
    DynArray<DateTimeSpan> periods;
    for (int32_t row = 0; row < starts->count; ++row) ArrayAppend(periods, SpanMake((*starts)[row], (*ends)[row]));
    // Must be noted before the new list replaces the old one. A redraw is needed if there were
    // periods before or there are some now; clearing an empty list asks for none.
    const bool hadPeriods = !area.excluded.periods.empty();
    ExcludedPeriodsSet(area.excluded, std::move(periods));
    area.marks.redraw |= hadPeriods || !area.excluded.periods.empty();
    return ResultCode::Ok;
}

void CmdGetExcludedPeriods(CalendarArea& area, HostVariable& startDates, HostVariable& startTimes,
                           HostVariable& endDates, HostVariable& endTimes) {
    const DynArray<DateTimeSpan>& periods = area.excluded.periods;
    HostArrayStoreDates(startDates, ColumnOf(periods, &DateTimeSpan::startDate));
    HostArrayStoreLongs(startTimes, ColumnOf(periods, &DateTimeSpan::startSeconds));
    HostArrayStoreDates(endDates, ColumnOf(periods, &DateTimeSpan::endDate));
    HostArrayStoreLongs(endTimes, ColumnOf(periods, &DateTimeSpan::endSeconds));
}

}  // namespace velto
