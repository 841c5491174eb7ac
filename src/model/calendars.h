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

}  // namespace velto
