// The order in which a time grid is drawn.
#include "views/time_grid/time_grid.h"

#include "views/shown.h"
#include "views/time_grid/appointments.h"
#include "views/time_grid/backdrop.h"
#include "views/time_grid/columns.h"
#include "views/time_grid/ruler.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"

namespace velto {
namespace {

// A fixed scale that the host has not yet given a usable value starts as the computed one.
void ComputeTimeScale(CalendarArea& area) {
    const float height = std::max(area.layout.content.height(), 1.0f);
    float& secondsPerPixel = area.options.secondsPerPixel;
    int32_t& firstTime = area.scroll.firstVisibleTime;
    if (!area.options.fixedScale || !(secondsPerPixel > 0)) {
        secondsPerPixel = ToFloat(area.view.visibleSeconds) / height;
    } else if (Truncate(height * secondsPerPixel + ToFloat(firstTime)) > kSecondsPerDay) {
        firstTime = Truncate(kSecondsPerDay - height * secondsPerPixel);
    }
    area.layout.timeOrigin = area.layout.content.top - ToFloat(firstTime) / secondsPerPixel;
}

// Returns the places in which appointments are drawn.
DynArray<GridDays> DrawColumns(CalendarArea& area, DrawContext& context) {
    if (area.view.kind == ViewKind::UserColumns) {
        UserColumnsDraw(area, context);
    } else if (const DayRun days = TimeGridDrawColumns(area, context); !ViewHasUsers(area.view.kind)) {
        return {{days, area.layout.drawIndex}};
    }
    DynArray<GridDays> places;
    for (AreaUser& user : area.users.all) {
        if (!user.dayCells.empty()) ArrayAppend(places, {user.dayCells, ViewAppointmentsOfUser(area, user.id), &user});
    }
    return places;
}

// After the grid lines, which would strike through the labels.
void DrawRulers(const CalendarArea& area, DrawContext& context, const DynArray<GridDays>& places) {
    if (!area.options.showRuler) return;
    // A label is centred on its line, so the topmost one needs room above the content.
    RectF ruler = area.layout.ruler;
    ruler.top -= FontLineHeight(StyleResolve(area, TextElement::Labels)) / 2;
    TimeGridDrawRuler(area, context, ruler, 0);
    if (area.view.kind != ViewKind::UserColumns) return;
    for (int32_t index = 1; index < places.count; ++index) UserColumnDrawRuler(area, context, *places[index].user);
}

bool HasGhost(const CalendarArea& area, const Appointment& appt, const GridDays& days) {
    if (!appt.dragging || appt.justCreated || !area.options.dragGhost) return false;
    const auto isThisUser = [&](const AppointmentUserEntry& entry) { return entry.userId == days.userId(); };
    return !days.user || std::ranges::any_of(appt.ghost.users, isThisUser);
}

// Selected boxes come last, so that they lie on top.
void DrawTimedAppointments(CalendarArea& area, DrawContext& context, const GridDays& days) {
    for (const bool selected : {false, true}) {
        for (Appointment* appt : days.appointments) {
            if (appt->allDay || appt->selected != selected || !ViewShowsAppointment(area, *appt)) continue;
            if (selected && HasGhost(area, *appt, days)) TimeGridDrawGhost(area, context, *appt, days);
            TimeGridDrawAppointment(area, context, *appt, days);
        }
    }
    if (area.options.moreIndicators) TimeGridDrawMoreIndicators(area, context, days);
}

}  // namespace

void TimeGridDrawView(CalendarArea& area, DrawContext& context) {
    ComputeTimeScale(area);
    TimeGridDrawBackground(area, context);
    const DynArray<GridDays> places = DrawColumns(area, context);
    TimeGridDrawLines(area, context);
    DrawRulers(area, context, places);
    ViewDrawCurrentTime(area, context);
    area.layout.visible = LayoutVisibleRange(area);
    AllDayDrawBand(area, context, places);
    for (const GridDays& days : places) DrawTimedAppointments(area, context, days);
}

}  // namespace velto
