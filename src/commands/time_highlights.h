// The commands for highlighted hours.
#pragma once

#include "commands/handler.h"

namespace velto {

enum class HighlightMode : int32_t { Text = 1 };  // any other mode does nothing

int32_t CmdAddTimeHighlight(CalendarArea& area, int32_t start, int32_t end, CalDate date, int32_t userId, int32_t red,
                            int32_t green, int32_t blue, double opacity, const UString& text);
void CmdSetTimeHighlight(CalendarArea& area, int32_t start, int32_t end);
void CmdGetTimeHighlight(CalendarArea& area, int32_t& start, int32_t& end);
ResultCode CmdSetTimeHighlights(CalendarArea& area, const HostVariable& starts, const HostVariable& ends,
                                const HostVariable& dates, const HostVariable& userIds, const HostVariable& red,
                                const HostVariable& green, const HostVariable& blue, const HostVariable& opacity);
ResultCode CmdGetTimeHighlightIds(CalendarArea& area, int32_t userId, HostVariable& ids);
ResultCode CmdSetTimeHighlightText(CalendarArea& area, int32_t id, HighlightMode mode, CalDate /*unused*/,
                                   double /*unused*/, const UString& text);
ResultCode CmdGetTimeHighlightText(CalendarArea& area, int32_t id, HighlightMode mode, CalDate& /*unused*/,
                                   double& /*unused*/, UString& text);
void CmdClearTimeHighlights(CalendarArea& area, int32_t userId);

}  // namespace velto
