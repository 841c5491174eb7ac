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
// displayed range; again, a bounded number of times, while the method's answer leaves other days displayed.
void AreaReload(CalendarArea& area);
// Re-entrant. For a setting that may have moved the displayed range: marks the area, and reloads it when the
// host has asked for that.
void AreaReloadOnRangeChange(CalendarArea& area);
// The same, but only when the range is no longer the one from before the change.
void AreaReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before);

// Re-entrant. Reloads the area and those that follow it, where following has changed their days, as a range change
// of their own does. It calls the host, so it runs where the host may be called and no pass is drawing. A Reload
// event that scrolls a linked area again cannot go on for ever: an area hears no Reload within its own.
void AreaReloadFollowers(CalendarArea& area);

// While one lives (the mouse is being followed), AreaReloadFollowers waits: the days load once, when the drag ends.
struct FollowerReloadsHeld {
    FollowerReloadsHeld();
    ~FollowerReloadsHeld();
    FollowerReloadsHeld(const FollowerReloadsHeld&) = delete;
    FollowerReloadsHeld& operator=(const FollowerReloadsHeld&) = delete;
};

}  // namespace velto
