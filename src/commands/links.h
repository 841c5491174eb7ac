// The commands about dependency links between tasks.
#pragma once

#include "commands/handler.h"
#include "model/links.h"

namespace velto {

ResultCode CmdAddLink(CalendarArea& area, int32_t id, int32_t fromKey, int32_t toKey, LinkType type);
Unreported CmdRemoveLink(CalendarArea& area, int32_t id);
ResultCode CmdSetLinkType(CalendarArea& area, int32_t id, LinkType type);
OrFailure<LinkType> CmdGetLinkType(CalendarArea& area, int32_t id);
ResultCode CmdSetSelectedLink(CalendarArea& area, int32_t id);
int32_t CmdGetSelectedLink(CalendarArea& area);

// The callback method hears of each move, but cannot undo it.
void AreaRescheduleByLinks(CalendarArea& area);

}  // namespace velto
