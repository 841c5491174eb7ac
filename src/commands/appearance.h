// The commands for an area's lines, corners, shadows and dim overlay.
#pragma once

#include "commands/handler.h"
#include "model/appearance.h"

namespace velto {

void CmdRedraw(CalendarArea& area);
void CmdSetLineDash(CalendarArea& area, LineKind kind, double offset, const HostVariable& lengths);
void CmdSetLineWidth(CalendarArea& area, LineKind kind, double width);
void CmdSetRoundedCorners(CalendarArea& area, bool on);
void CmdSetCornerRadius(CalendarArea& area, int32_t size);
void CmdSetAppointmentShadow(CalendarArea& area, int32_t x, int32_t y, int32_t /*unused*/);
void CmdSetDimOverlay(CalendarArea& area, bool on);
void CmdAddUndimmedAppointment(CalendarArea& area, int32_t key);
void CmdRemoveUndimmedAppointment(CalendarArea& area, int32_t key);

}  // namespace velto
