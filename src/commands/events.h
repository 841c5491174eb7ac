// The commands about an area's callback method and the events that it hears.
#pragma once

#include "commands/handler.h"
#include "model/area_events.h"

namespace velto {

void CmdSetCallbackMethod(CalendarArea& area, const UString& name);
UString CmdGetCallbackMethod(CalendarArea& area);
void CmdEnableEvent(CalendarArea& area, AreaEvent event, bool on);
bool CmdIsEventEnabled(CalendarArea& area, AreaEvent event);
void CmdSuppressEvent(CalendarArea& area, AreaEvent event);

int32_t CmdGetEventOccurrence(CalendarArea& area);
void CmdGetEventOldValues(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                          int32_t& endTime, int32_t& allDay, HostVariable& userIds);

}  // namespace velto
