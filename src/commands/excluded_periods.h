// The commands about the periods that take no room on a timeline.
#pragma once

#include "commands/handler.h"

namespace velto {

ResultCode CmdSetExcludedPeriods(CalendarArea& area, const HostVariable& startDates, const HostVariable& startTimes,
                                 const HostVariable& endDates, const HostVariable& endTimes);
void CmdGetExcludedPeriods(CalendarArea& area, HostVariable& startDates, HostVariable& startTimes,
                           HostVariable& endDates, HostVariable& endTimes);

}  // namespace velto
