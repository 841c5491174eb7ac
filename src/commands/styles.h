// The commands for an area's text styles.
#pragma once

#include "commands/handler.h"
#include "model/styles.h"

namespace velto {

Unreported CmdAddStyle(CalendarArea& area, int32_t id, const UString& family, int32_t size, int32_t flags);
ResultCode CmdModifyStyle(CalendarArea& area, int32_t id, const UString& family, int32_t size, int32_t flags);
Unreported CmdRemoveStyle(CalendarArea& area, int32_t id);
void CmdClearStyles(CalendarArea& area);
ResultCode CmdAssignKeyedStyle(CalendarArea& area, int32_t id, TextElement element, int32_t item, int32_t row);
ResultCode CmdAssignStyle(CalendarArea& area, int32_t id, TextElement element, int32_t item);

}  // namespace velto
