// The commands that read and write an area's numbered options.
#pragma once

#include "commands/handler.h"
#include "model/options.h"

namespace velto {

int32_t CmdGetOption(CalendarArea& area, AreaOption option);
void CmdSetOption(CalendarArea& area, AreaOption option, int32_t value);

}  // namespace velto
