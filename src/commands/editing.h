// The commands that say how the user may select and drag.
#pragma once

#include "commands/handler.h"
#include "model/input_state.h"

namespace velto {

void CmdSetTimeStep(CalendarArea& area, int32_t seconds);
int32_t CmdGetTimeStep(CalendarArea& area);
void CmdSetSelectionMode(CalendarArea& area, SelectionMode mode);
SelectionMode CmdGetSelectionMode(CalendarArea& area);
void CmdSetEditRange(CalendarArea& area, CalDate startDate, int32_t startTime, CalDate endDate, int32_t endTime);
void CmdSetTipsEnabled(CalendarArea& area, bool on);

}  // namespace velto
