// The commands about an area's calendars.
#pragma once

#include "commands/handler.h"

namespace velto {

// Declares the commands that manage calendars and list their appointments; the host passes the
// option numbers directly, so they must stay fixed.
enum class CalendarOption : int32_t { Visible = 1, ReloadOnRangeChange = 2 };

ResultCode CmdAddCalendar(CalendarArea& area, int32_t id);
ResultCode CmdRemoveCalendar(CalendarArea& area, int32_t id);
void CmdClearCalendar(CalendarArea& area, int32_t id);
void CmdGetCalendarIds(CalendarArea* area, HostVariable& ids);
// The flag goes to the option that is named; the text parameter is ignored.
ResultCode CmdSetCalendarOption(CalendarArea& area, int32_t id, CalendarOption option, bool on, const UString& unused);
ResultCode CmdGetCalendarOption(CalendarArea& area, int32_t id, CalendarOption option, int32_t& on, UString& unused);
// A null area is reported as NoSuchArea, with the array emptied.
ResultCode CmdGetAppointmentIds(CalendarArea* area, int32_t calendarId, HostVariable& keys);

}  // namespace velto
