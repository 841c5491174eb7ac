// The commands for marked days.
#pragma once

#include "commands/handler.h"

namespace velto {

// Answers the id of the marked day, or 0 if it was not marked.
int32_t CmdAddMarkedDay(CalendarArea& area, CalDate date, int32_t red, int32_t green, int32_t blue);
void CmdSetMarkedDay(CalendarArea& area, CalDate date);
// The first marked day if there are several, an empty date if there are none.
CalDate CmdGetMarkedDay(CalendarArea& area);
ResultCode CmdRemoveMarkedDay(CalendarArea& area, CalDate date);
void CmdClearMarkedDays(CalendarArea& area);
// Keeps the fill of a day that is already marked.
void CmdSetMarkedDayText(CalendarArea& area, CalDate date, const UString& text);
UString CmdGetMarkedDayText(CalendarArea& area, CalDate date);

}  // namespace velto
