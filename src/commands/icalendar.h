// Commands that exchange a calendar with other programs as iCalendar.
#pragma once

#include "commands/handler.h"

namespace velto {

ResultCode CmdImportICalendar(CalendarArea& area, const ByteArray& utf8, int32_t calendarId);
ResultCode CmdExportICalendar(CalendarArea& area, int32_t calendarId, ByteArray& utf8);
// A failure leaves the text as it was.
ResultCode CmdExportICalendarText(CalendarArea& area, int32_t calendarId, InOut<UString>& text);

}  // namespace velto
