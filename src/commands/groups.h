// The commands about groups of appointments.
#pragma once

#include "commands/handler.h"

namespace velto {

enum class GroupOption : int32_t { Follow = 1 };

OrFailure<int32_t> CmdAddGroup(CalendarArea& area, const HostVariable& keys);
ResultCode CmdRemoveGroup(CalendarArea& area, int32_t id);
ResultCode CmdSetGroupOption(CalendarArea& area, int32_t id, GroupOption option, double value);

}  // namespace velto
