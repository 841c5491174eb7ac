// The commands that choose which part of the displayed range is in sight.
#pragma once

#include "commands/handler.h"

namespace velto {

// Zero is accepted; a negative number is ignored.
void CmdSetVisibleDays(CalendarArea& area, int32_t days);
int32_t CmdGetVisibleDays(CalendarArea& area);
void CmdSetVisibleHours(CalendarArea& area, int32_t hours);
// Whole hours, rounded down: 5400 visible seconds answer 1.
int32_t CmdGetVisibleHours(CalendarArea& area);
// From one hour to one day; anything else is ignored.
void CmdSetVisibleSeconds(CalendarArea& area, int32_t seconds);
int32_t CmdGetVisibleSeconds(CalendarArea& area);
void CmdSetFirstVisibleTime(CalendarArea& area, int32_t seconds);
int32_t CmdGetFirstVisibleTime(CalendarArea& area);
// Both ends are seconds of the day. A failure leaves the old window in place.
ResultCode CmdSetDayWindow(CalendarArea& area, int32_t start, int32_t end);
void CmdGetDayWindow(CalendarArea& area, int32_t& start, int32_t& end);

void CmdSetUsersPerPage(CalendarArea& area, int32_t users);
Unreported CmdScrollToUser(CalendarArea& area, int32_t id);
// Answers the outcome of the scrolling, but sends no event when it fails.
Unreported CmdGotoDate(CalendarArea& area, CalDate date);

}  // namespace velto
