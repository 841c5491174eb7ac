// The commands that choose the view and its days.
#include "commands/view.h"

#include "interaction/scroll_bars.h"
#include "views/layout.h"
#include "views/linked_areas.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// Stores the host's choice of view, date and day counts in area.view and starts what has to
// follow. Setters that can move the displayed range end in one of the two reload functions, which
// bring the linked areas along; the days per week of the month view only ask for a redraw. The
// getters read the same state back or ask the layout for its range.
constexpr int32_t kMostMonthWeekRows = 28;

}  // namespace

// The areas that follow this one show the same days; they load theirs after this one has (see the frame).
void ReloadOnRangeChange(CalendarArea& area) {
    AreaReloadOnRangeChange(area);
    AreaSyncLinked(area);
}

void ReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before) {
    AreaReloadIfRangeMoved(area, before);
    AreaSyncLinked(area);
}

void CmdSetView(CalendarArea& area, ViewKind kind) {
    // The range check comes first, so a number that names no view never reaches AreaChange.
    if (!InRange(kind, ViewKind::Day, ViewKind::SplitDays) || !AreaChange(area, area.view.kind, kind)) return;
    area.scroll.days.value = area.scroll.rows.value = area.scroll.timeline.value = 0;
    area.layout.displayed = LayoutDisplayedRange(area);
    LayoutArea(area);
    ScrollBarsMoveAll(area);
    // The rows stand for something else now; the host fills the cells again.
    for (AreaColumn& column : area.columns) ColumnClearCells(column);
    // Comes last because a reload can call the host: cells filled during it would be lost if they
    // were cleared afterwards.
    ReloadOnRangeChange(area);
}

ViewKind CmdGetView(CalendarArea& area) {
    return area.view.kind;
}

ResultCode CmdSetDisplayedDate(CalendarArea& area, CalDate date) {
    if (!SpanStartFits(date, 0)) return ResultCode::DateOutOfRange;
    // Taken before AreaChange stores the new date, since the old range is worked out from the area
    // itself.
    const DateTimeSpan before = LayoutDisplayedRange(area);
    // An unset date passes the check above, changes nothing and still answers Ok.
    if (DateIsSet(date) && AreaChange(area, area.view.baseDate, date)) ReloadIfRangeMoved(area, before);
    return ResultCode::Ok;
}

CalDate CmdGetDisplayedDate(CalendarArea& area) {
    return area.view.baseDate;
}

void CmdGetDisplayedRange(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                          int32_t& endTime) {
    SpanToParams(LayoutDisplayedRange(area), startDate, startTime, endDate, endTime);
}

void CmdGetVisibleRange(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                        int32_t& endTime) {
    SpanToParams(LayoutVisibleRange(area), startDate, startTime, endDate, endTime);
}

void CmdSetDayCount(CalendarArea& area, int32_t days) {
    if (days < 1 || days > kMostDisplayedDays || !AreaChange(area, area.view.dayCount, days)) return;
    area.scroll.days.value = area.scroll.timeline.value = 0;
    ReloadOnRangeChange(area);
}

int32_t CmdGetDayCount(CalendarArea& area) {
    return area.view.dayCount;
}

void CmdSetDaysPerUser(CalendarArea& area, int32_t days) {
    // A count that is too large is cut to kMostDisplayedDays here, while CmdSetDayCount ignores
    // it. Both ignore 0 and below.
    if (days > 0 && AreaChange(area, area.view.daysPerUser, std::min(days, kMostDisplayedDays)))
        ReloadOnRangeChange(area);
}

void CmdSetWeekStartsMonday(CalendarArea& area, bool monday) {
    if (AreaChange(area, area.view.weekStartsMonday, monday)) ReloadOnRangeChange(area);
}

// Accepts 0 to 28 and ignores the rest. The reload runs even when the number is the one already
// set.
void CmdSetMonthWeekRows(CalendarArea& area, int32_t rows) {
    if (rows < 0 || rows > kMostMonthWeekRows) return;
    area.view.monthWeekRows = rows;
    ReloadOnRangeChange(area);
}

int32_t CmdGetMonthWeekRows(CalendarArea& area) {
    return area.view.monthWeekRows;
}

void CmdSetMonthDaysPerWeek(CalendarArea& area, int32_t days) {
    if (days < 1 || days > kDaysPerWeek) return;
    area.view.monthDaysPerWeek = days;
    area.marks.redraw = true;
}

int32_t CmdGetMonthDaysPerWeek(CalendarArea& area) {
    return area.view.monthDaysPerWeek;
}

}  // namespace velto
