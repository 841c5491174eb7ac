// The commands about an area's calendars.
#include "commands/calendars.h"

#include "model/area.h"
#include "views/timeline/gantt.h"

namespace velto {
namespace {

// Keeps an area's list of calendars and answers which appointments belong to them. Adding,
// removing or showing a calendar asks for a new layout, while clearing one asks only for a redraw.
// Ids at or below 0 have special meanings, so each command tests for them before or instead of a
// lookup.
constexpr int32_t kEveryCalendar = 0;
// Means the Gantt rows only while the Gantt view is shown. In another view -1 goes to
// KeysInCalendar, which answers an empty list for negative ids.
constexpr int32_t kGanttRows = -1;

// Without occurrences. The default calendar cannot be listed on its own.
DynArray<int32_t> KeysInCalendar(const CalendarArea& area, int32_t calendarId) {
    DynArray<int32_t> keys;
    if (calendarId < 0) return keys;
    for (const Appointment* appt : area.appointments.all()) {
        const bool inCalendar = calendarId == kEveryCalendar || appt->calendarId == calendarId;
        if (inCalendar && appt->masterId == ApptId::None) ArrayAppend(keys, appt->key);
    }
    return keys;
}

}  // namespace

// Calendar 0 stands for all of them.
ResultCode CmdAddCalendar(CalendarArea& area, int32_t id) {
    if (id == kEveryCalendar || SourceFind(area, id)) return ResultCode::BadCalendar;
    ArrayAppend(area.calendars, {id});
    AreaRequestRelayout(area);
    return ResultCode::Ok;
}

ResultCode CmdRemoveCalendar(CalendarArea& area, int32_t id) {
    if (id == kDefaultCalendarId || !SourceFind(area, id)) return ResultCode::BadCalendar;
    // The appointments go first, so that none is left with the id of a calendar that is gone.
    CmdClearCalendar(area, id);
    ArrayRemoveById(area.calendars, id);
    AreaRequestRelayout(area);
    return ResultCode::Ok;
}

void CmdClearCalendar(CalendarArea& area, int32_t id) {
    ApptRemoveBySource(area, id);
    area.marks.redraw = true;
}

void CmdGetCalendarIds(CalendarArea* area, HostVariable& ids) {
    HostArrayStoreLongs(ids, area ? ArrayListIds(area->calendars) : DynArray<int32_t>());
}

ResultCode CmdSetCalendarOption(CalendarArea& area, int32_t id, CalendarOption option, bool on, const UString&) {
    CalendarSource* calendar = ArrayFindById(area.calendars, id);
    if (!calendar) return ResultCode::BadCalendar;
    // AreaChange writes the flag as part of the condition, so the option must be tested before it;
    // otherwise setting ReloadOnRangeChange would also overwrite visible.
    if (option == CalendarOption::Visible && AreaChange(area, calendar->visible, on)) AreaRequestRelayout(area);
    if (option == CalendarOption::ReloadOnRangeChange) calendar->reloadOnRangeChange = on;
    return ResultCode::Ok;
}

ResultCode CmdGetCalendarOption(CalendarArea& area, int32_t id, CalendarOption option, int32_t& on, UString&) {
    const CalendarSource* calendar = SourceFind(area, id);
    if (!calendar) return ResultCode::BadCalendar;
    // An option that is neither of the two leaves the output untouched and still answers Ok.
    if (option == CalendarOption::Visible) on = calendar->visible;
    if (option == CalendarOption::ReloadOnRangeChange) on = calendar->reloadOnRangeChange;
    return ResultCode::Ok;
}

ResultCode CmdGetAppointmentIds(CalendarArea* area, int32_t calendarId, HostVariable& keys) {
    // Emptied before the checks, so a failure cannot leave keys from an earlier call in the array.
    HostVarResizeArray(keys, 0);
    if (!area) return ResultCode::NoSuchArea;
    // Only positive ids have to exist. 0 lists all calendars, and -2, for example, answers Ok with
    // no keys.
    if (calendarId > 0 && !SourceFind(*area, calendarId)) return ResultCode::BadCalendar;
    const bool listsRows = calendarId == kGanttRows && area->view.kind == ViewKind::Gantt;
    HostArrayStoreLongs(keys, listsRows ? GanttRowKeys(*area) : KeysInCalendar(*area, calendarId));
    return ResultCode::Ok;
}

}  // namespace velto
