// The commands that choose the view and its days.
#pragma once

#include "commands/handler.h"

namespace velto {

// Re-entrant. For a setting that may have moved the displayed range: marks the area, and reloads it when the
// host has asked for that.
void ReloadOnRangeChange(CalendarArea& area);
// The same, but only when the range is no longer the one from before the change.
void ReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before);

void CmdSetDisplayedDate(CalendarArea& area, CalDate date);
CalDate CmdGetDisplayedDate(CalendarArea& area);

}  // namespace velto
