// Calendars: sets of appointments that are shown, cleared and exchanged together.
#pragma once

#include "core/result_code.h"
#include "model/appointment.h"

namespace velto {

struct CalendarSource {
    int32_t id = 0;
    bool visible = true;
    bool reloadOnRangeChange = false;
};

const CalendarSource* SourceFind(const CalendarArea& area, int32_t id);
// Re-entrant. The only calendar takes every appointment along, whatever its calendar id.
void ApptRemoveBySource(CalendarArea& area, int32_t id);

// Re-entrant: drops links, groups and the appointments of reloading calendars, and asks the host for the
// displayed range.
void AreaReload(CalendarArea& area);
// Re-entrant. For a setting that may have moved the displayed range: marks the area, and reloads it when the
// host has asked for that.
void AreaReloadOnRangeChange(CalendarArea& area);
// The same, but only when the range is no longer the one from before the change.
void AreaReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before);

}  // namespace velto
