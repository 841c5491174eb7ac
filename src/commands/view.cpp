// The commands that choose the view and its days.
#include "commands/view.h"

#include "model/area.h"

namespace velto {

void ReloadOnRangeChange(CalendarArea& area) {
    area.marks.redraw = true;
    AreaRequestRelayout(area);
    if (area.options.reloadOnRangeChange) AreaReload(area);
}

void ReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before) {
    const DateTimeSpan now = LayoutDisplayedRange(area);
    if (now.start != before.start || now.end != before.end) ReloadOnRangeChange(area);
}

void CmdSetDisplayedDate(CalendarArea& area, CalDate date) {
    const DateTimeSpan before = LayoutDisplayedRange(area);
    if (DateIsSet(date) && AreaChange(area, area.view.baseDate, date)) ReloadIfRangeMoved(area, before);
}

CalDate CmdGetDisplayedDate(CalendarArea& area) {
    area.marks.redraw = true;
    return area.view.baseDate;
}

}  // namespace velto
