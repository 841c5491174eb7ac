// The commands for the names, patterns and free texts of an area's labels.
#pragma once

#include "commands/handler.h"
#include "model/appearance.h"

namespace velto {

// Exactly `count` names; those that are missing become empty.
UStringList NamesFromParam(const HostVariable& array, int32_t count);

void CmdSetHostDateFormat(CalendarArea& area, int32_t format);
void CmdSetHostTimeFormat(CalendarArea& area, int32_t format);
void CmdSetMonthNames(CalendarArea& area, const HostVariable& names);
void CmdSetDayNames(CalendarArea& area, const HostVariable& names);
void CmdSetDayHeaderFormats(CalendarArea& area, const HostVariable& patterns);
void CmdSetFormatText(CalendarArea& area, FormatSlot slot, const UString& pattern);
UString CmdGetFormatText(CalendarArea& area, FormatSlot slot);
void CmdSetTitleText(CalendarArea& area, const UString& text);
void CmdSetLabelText(CalendarArea& area, const UString& text);

}  // namespace velto
