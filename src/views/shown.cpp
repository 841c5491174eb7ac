// The lists of shown appointments, and the shapes of those that were drawn.
#include "views/shown.h"

namespace velto {
namespace {

// Decides which appointments a pass works with and remembers which of them were given shapes.
// ViewCollectShown sets the visible flags and the main list, ViewCollectShownByUser then splits
// that list or the draw index by user, and the small queries read the results. While drawing,
// ViewShapeToDraw notes the id of each appointment it hands out a shape for, and
// ViewClearDrawnShapes later uses those ids to clear just these.
bool IsOwnException(const Appointment& appt) {
    return appt.rule.frequency > Frequency::None && ArrayContains(appt.rule.exceptions, appt.span.start);
}

bool LiesOnHiddenWeekdays(const CalendarArea& area, const DateTimeSpan& span) {
    constexpr int64_t kSecondsPerWeek = int64_t{kDaysPerWeek} * kSecondsPerDay;
    const int64_t start = int64_t{span.start} - area.layout.visible.start;
    const int64_t end = int64_t{span.end} - area.layout.visible.start;
    // One that began before the visible range is never treated as hidden.
    if (start < 0) return false;
    // With 5 days per week shown, days 5 and 6 of each row are hidden. An appointment within day
    // 12 has its row start at day 7 and its first hidden day at 12, so it is hidden; one that
    // lasts until day 14 reaches the next row and is not.
    const int64_t rowStart = start - start % kSecondsPerWeek;
    const int64_t firstHidden = rowStart + int64_t{area.view.monthDaysPerWeek} * kSecondsPerDay;
    return std::min(start, end) >= firstHidden && end < rowStart + kSecondsPerWeek;
}

}  // namespace

// Reads the kind and range in `shown`, so both must be set beforehand.
void ViewCollectShown(CalendarArea& area) {
    DynArray<Appointment*>& shown = area.layout.shown.inListOrder;
    ArrayClear(shown);
    const CalendarSource* calendar = nullptr;
    for (Appointment* appt : area.appointments.all()) {
        // Neighbours in the same calendar share one lookup. Appointments whose calendar isn't
        // found become invisible.
        if (!calendar || calendar->id != appt->calendarId) calendar = SourceFind(area, appt->calendarId);
        appt->visible = calendar && calendar->visible && !IsOwnException(*appt);
        // Must follow the line above, because the test reads the flag set there.
        if (ViewListsAppointment(area, *appt)) ArrayAppend(shown, appt);
    }
}

void ViewCollectShownByUser(CalendarArea& area) {
    ShownAppointments& shown = area.layout.shown;
    // Cleared before the early return, so a view without users keeps no lists from an earlier one.
    shown.byUser.clear();
    if (!ViewHasUsers(shown.kind)) return;
    for (Appointment* appt : ViewHasRows(shown.kind) ? shown.inListOrder : area.layout.drawIndex) {
        // An appointment with three users goes into three lists.
        for (const AppointmentUserEntry& user : appt->users) ArrayAppend(shown.byUser[user.userId], appt);
    }
}

// A task outside the range still has its row, and its second span may lie inside.
bool ViewListsAppointment(const CalendarArea& area, const Appointment& appt) {
    const ShownAppointments& shown = area.layout.shown;
    return appt.visible && (shown.kind == ViewKind::Gantt || SpanMeets(appt.span, shown.range));
}

std::span<Appointment* const> ViewAppointmentsInListOrder(const CalendarArea& area) {
    return area.layout.shown.inListOrder;
}

std::span<Appointment* const> ViewAppointmentsOfUser(const CalendarArea& area, int32_t userId) {
    const auto found = area.layout.shown.byUser.find(userId);
    // A user without appointments has no entry and gets an empty span; looking one up adds nothing
    // to the map.
    if (found == area.layout.shown.byUser.end()) return {};
    return found->second;
}

bool ViewShowsAppointment(const CalendarArea& area, const Appointment& appt) {
    // Tests against the layout's visible range, whereas the lists are made with the range in
    // `shown`.
    if (!appt.visible || !SpanMeets(appt.span, area.layout.visible)) return false;
    return area.view.kind != ViewKind::Month || !LiesOnHiddenWeekdays(area, appt.span);
}

AppointmentShape& ViewShapeToDraw(CalendarArea& area, Appointment& appt, int32_t userId) {
    DynArray<ApptId>& drawn = area.layout.drawn;
    // Looks only at the last id, which is cheap and catches repeats in a row. Other repeats are
    // removed when the shapes are cleared.
    if (drawn.empty() || drawn[drawn.count - 1] != appt.id) ArrayAppend(drawn, appt.id);
    return ApptUserShape(appt, userId);
}

void ViewClearDrawnShapes(CalendarArea& area) {
    // One that was drawn for many users is listed many times, and clearing it goes through all of them.
    DynArray<ApptId>& drawn = area.layout.drawn;
    // std::unique drops only neighbouring repeats, so the ids are sorted first: 7, 3, 7 becomes 3,
    // 7.
    std::ranges::sort(drawn);
    for (const ApptId id : std::span(drawn.begin(), std::unique(drawn.begin(), drawn.end()))) {
        // Ids are kept instead of pointers, so an appointment removed since it was drawn is simply
        // not found.
        if (Appointment* appt = ApptFindById(area, id)) ApptClearShapes(*appt);
    }
    ArrayClear(drawn);
}

}  // namespace velto
