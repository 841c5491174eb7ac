// Commands about time zones: the area's, its users' and the system's.
#pragma once

#include "commands/handler.h"

namespace velto {

void CmdGetTimeZoneNames(HostVariable& names);
void CmdGetSystemTimeZone(UString& name);
ResultCode CmdSetTimeZone(CalendarArea& area, const UString& name);
ResultCode CmdGetTimeZone(CalendarArea& area, UString& name);
ResultCode CmdConvertTimeZone(const UString& fromName, const UString& toName, InOut<CalDate>& date,
                              InOut<int32_t>& time);
// An empty name clears the zone and keeps the offset.
ResultCode CmdSetUserTimeZone(CalendarArea& area, int32_t userId, const UString& name);
OrFailure<UString> CmdGetUserTimeZone(CalendarArea& area, int32_t userId);
// The offset in effect on the first day in sight.
OrFailure<int32_t> CmdGetUserTimeOffset(CalendarArea& area, int32_t userId);

// Gives every user with a zone of their own the offset in effect on the area's first day in sight, from the
// area's zone as it is now. Before each pass, since the views cannot convert times themselves.
void UsersRefreshZoneOffsets(CalendarArea& area);

}  // namespace velto
