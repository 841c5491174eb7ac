// The commands that choose which part of the displayed range is in sight.
#include "commands/navigation.h"

#include "views/lanes.h"
#include "views/linked_areas.h"
#include "views/scroll_to_date.h"
#include "views/time_mapping.h"
#include "views/timeline/user_rows.h"

namespace velto {
namespace {

// Shared by the commands that change the visible span, the first visible time or the day window,
// as each can leave the scroll position outside its limits.
void ClampAndRedraw(CalendarArea& area) {
    LayoutClampTimeScroll(area);
    area.marks.redraw = true;
}

}  // namespace

void CmdSetVisibleDays(CalendarArea& area, int32_t days) {
    if (days < 0) return;
    ScrollShowDays(area, days);
    // The linked areas are synchronised last, after this area has its new number of days.
    AreaSyncLinked(area);
}

int32_t CmdGetVisibleDays(CalendarArea& area) {
    return area.view.visibleDays;
}

void CmdSetVisibleHours(CalendarArea& area, int32_t hours) {
    // The check keeps the product between 3600 and 86400, so it cannot overflow and always passes
    // the check in CmdSetVisibleSeconds. Other values are ignored.
    if (hours >= 1 && hours <= kHoursPerDay) CmdSetVisibleSeconds(area, hours * kSecondsPerHour);
}

int32_t CmdGetVisibleHours(CalendarArea& area) {
    return area.view.visibleSeconds / kSecondsPerHour;
}

void CmdSetVisibleSeconds(CalendarArea& area, int32_t seconds) {
    if (seconds < kSecondsPerHour || seconds > kSecondsPerDay) return;
    area.view.visibleSeconds = seconds;
    ClampAndRedraw(area);
}

int32_t CmdGetVisibleSeconds(CalendarArea& area) {
    return area.view.visibleSeconds;
}

void CmdSetFirstVisibleTime(CalendarArea& area, int32_t seconds) {
    // The value is stored as given, even if negative or too late; the clamping that follows deals
    // with the limits.
    area.scroll.firstVisibleTime = seconds;
    ClampAndRedraw(area);
}

int32_t CmdGetFirstVisibleTime(CalendarArea& area) {
    return area.scroll.firstVisibleTime;
}

ResultCode CmdSetDayWindow(CalendarArea& area, int32_t start, int32_t end) {
    const bool isPartOfDay = start >= 0 && start < end && end <= kSecondsPerDay;
    // The window must not start after the first visible time, nor be shorter than the visible
    // span. With 12 hours visible, a window from 8:00 to 18:00 has only 10 and fails, so the
    // visible span has to be reduced first.
    if (!isPartOfDay || area.scroll.firstVisibleTime < start || end - start < area.view.visibleSeconds) {
        return ResultCode::BadRange;
    }
    area.view.dayStart = start;
    area.view.dayEnd = end;
    ClampAndRedraw(area);
    return ResultCode::Ok;
}

void CmdGetDayWindow(CalendarArea& area, int32_t& start, int32_t& end) {
    start = area.view.dayStart;
    end = area.view.dayEnd;
}

void CmdSetUsersPerPage(CalendarArea& area, int32_t users) {
    if (users > 0) area.view.usersPerPage = users;
    area.marks.redraw = true;
}

Unreported CmdScrollToUser(CalendarArea& area, int32_t id) {
    // Positions count from 1, and 0 means not found. An id of 0 asks for the start and skips the
    // lookup, so it cannot fail.
    const int32_t position = id == 0 ? 1 : UserIndexById(area, id);
    if (position == 0) return {ResultCode::NoSuchUser};
    if (area.view.kind == ViewKind::UserColumns) {
        area.scroll.firstUser = position;
    } else if (area.view.kind == ViewKind::UserRows) {
        // The lanes are assigned before UserRowTop is asked, so that its answer rests on the
        // current ones.
        LayoutAssignLanes(area);
        int32_t& offset = area.scroll.userRows.value;
        // If the row has no known top, the offset stays as it is.
        offset = id == 0 ? 0 : UserRowTop(area, position).value_or(offset);
    } else {
        // Other views have no user to scroll to, which counts as success and needs no redraw.
        return {};
    }
    area.marks.redraw = true;
    return {};
}

Unreported CmdGotoDate(CalendarArea& area, CalDate date) {
    // The date is stored before scrolling and stays stored even if ScrollToDate answers a failure.
    area.view.goToDate = date;
    return {ScrollToDate(area, date)};
}

}  // namespace velto
