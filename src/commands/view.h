// The commands that choose the view and its days.
#pragma once

#include "commands/handler.h"
#include "model/view_state.h"

namespace velto {

// Re-entrant. For a setting that may have moved the displayed range: marks the area, and reloads it when the
// host has asked for that.
void ReloadOnRangeChange(CalendarArea& area);
// The same, but only when the range is no longer the one from before the change.
void ReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before);

void CmdSetView(CalendarArea& area, ViewKind kind);
ViewKind CmdGetView(CalendarArea& area);

ResultCode CmdSetDisplayedDate(CalendarArea& area, CalDate date);
CalDate CmdGetDisplayedDate(CalendarArea& area);
void CmdGetDisplayedRange(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                          int32_t& endTime);
void CmdGetVisibleRange(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate, int32_t& endTime);

void CmdSetDayCount(CalendarArea& area, int32_t days);
int32_t CmdGetDayCount(CalendarArea& area);
void CmdSetDaysPerUser(CalendarArea& area, int32_t days);

void CmdSetWeekStartsMonday(CalendarArea& area, bool monday);
void CmdSetMonthWeekRows(CalendarArea& area, int32_t rows);
int32_t CmdGetMonthWeekRows(CalendarArea& area);
void CmdSetMonthDaysPerWeek(CalendarArea& area, int32_t days);
int32_t CmdGetMonthDaysPerWeek(CalendarArea& area);

}  // namespace velto
