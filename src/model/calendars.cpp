// Calendars, and reloading an area.
#include "model/calendars.h"

#include "model/area.h"

namespace velto {
namespace {

// Rounds of one reload: the first, and those for days that its method moved to.
constexpr int32_t kMostReloadRounds = 3;

int32_t followerReloadHolds = 0;

DynArray<int32_t> ReloadingCalendarIds(const CalendarArea& area) {
    DynArray<int32_t> ids;
    for (const CalendarSource& calendar : area.calendars) {
        if (calendar.reloadOnRangeChange) ArrayAppend(ids, calendar.id);
    }
    return ids;
}

void ReloadIfFollowed(int32_t id) {
    CalendarArea* area = AreaFindById<CalendarArea>(id);
    if (area && !area->freed && std::exchange(area->marks.daysFollowed, false)) AreaReloadOnRangeChange(*area);
}

}  // namespace

const CalendarSource* SourceFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.calendars, id);
}

void ApptRemoveBySource(CalendarArea& area, int32_t id) {
    if (area.calendars.count == 1 && area.calendars[0].id == id) return ApptClearAll(area);
    ApptRemoveOfCalendar(area, id);
}

// A reload that the method asks for while it loads, directly or by a setting that reloads, joins the one under way:
// the method is loading already, so what it has loaded stays and it hears no second Reload event. Once the method
// has answered, the days that it moved to are loaded in a round of their own, as any change of days is; a method
// that moves them every time is stopped after a few rounds.
void AreaReload(CalendarArea& area) {
    area.marks.daysFollowed = false;
    if (!AreaIsHearing(area, AreaEvent::Reload)) {
        for (int32_t round = 1; round <= kMostReloadRounds; ++round) {
            const DateTimeSpan announced = LayoutDisplayedRange(area);
            LinkClearAll(area);
            ArrayFree(area.groups);
            area.input.lastTip = ApptId::None;
            for (const int32_t id : ReloadingCalendarIds(area)) ApptRemoveBySource(area, id);
            AreaFireEvent(area, AreaEvent::Reload, {.span = announced});
            if (area.freed || LayoutDisplayedRange(area) == announced || !area.options.reloadOnRangeChange ||
                !AreaWouldHear(area, AreaEvent::Reload))
                break;
        }
    }
    for (Appointment* appt : area.appointments.all()) ApptRefreshSeries(area, *appt);
    area.marks.reloadPending = area.marks.redraw = true;
    AreaRequestRelayout(area);
}

void AreaReloadOnRangeChange(CalendarArea& area) {
    area.marks.redraw = true;
    AreaRequestRelayout(area);
    if (area.options.reloadOnRangeChange) AreaReload(area);
}

void AreaReloadIfRangeMoved(CalendarArea& area, const DateTimeSpan& before) {
    const DateTimeSpan now = LayoutDisplayedRange(area);
    if (now.start != before.start || now.end != before.end) AreaReloadOnRangeChange(area);
}

// The followers are looked up afresh for each: a Reload event may free an area or change what it links to.
void AreaReloadFollowers(CalendarArea& area) {
    if (followerReloadHolds > 0 || area.freed) return;
    ReloadIfFollowed(area.id);
    if (area.freed) return;
    for (const int32_t id : AreaFollowerIds(area)) ReloadIfFollowed(id);
}

FollowerReloadsHeld::FollowerReloadsHeld() {
    ++followerReloadHolds;
}

FollowerReloadsHeld::~FollowerReloadsHeld() {
    --followerReloadHolds;
}

}  // namespace velto
