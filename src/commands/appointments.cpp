// The commands that add, remove, select and describe appointments.
#include "commands/appointments.h"

#include "model/area.h"

namespace velto {
namespace {

// Carries out the host's appointment commands on one area. A command turns the host's key into an
// Appointment with ApptFindByKey, then changes or reads it through the model's functions. Commands
// that change one appointment's property, users or gradient end with ApptRefreshSeries, which has
// to come after the write so that the series is refreshed from the new values. Selection is a flag
// on each appointment, and the selection getters collect it by walking the area's list. A change
// that must show sets area.marks.redraw here or leaves that to the model.
ResultCode SetProperty(CalendarArea& area, Appointment& appt, ApptProperty property, const FieldValue& value) {
    const ResultCode code = ApptSetProperty(area, appt, property, value);
    if (code == ResultCode::Ok) ApptRefreshSeries(area, appt);
    return code;
}

// All or none: a parent that one of them may not have is given to none.
ResultCode SetPropertyOfAll(CalendarArea& area, ApptProperty property, const FieldValue& value) {
    for (const Appointment* appt : area.appointments.all()) {
        // Asks about every appointment before the first write, so a value that the third one
        // refuses has not yet reached the first two.
        const ResultCode code = ApptCheckProperty(area, *appt, property, value);
        if (code != ResultCode::Ok) return code;
    }
    for (Appointment* appt : area.appointments.all()) {
        const ResultCode code = SetProperty(area, *appt, property, value);
        if (code != ResultCode::Ok) return code;
    }
    return ResultCode::Ok;
}

// One stop for each offset; the other arrays count as 0 past their ends.
DynArray<GradientStop> GradientStops(const HostVariable& offsets, const HostVariable& red, const HostVariable& green,
                                     const HostVariable& blue, const HostVariable& alpha) {
    const DynArray<double> reds = HostArrayNumbers(red), greens = HostArrayNumbers(green),
                           blues = HostArrayNumbers(blue), alphas = HostArrayNumbers(alpha);
    DynArray<GradientStop> stops;
    for (const double offset : HostArrayNumbers(offsets)) {
        // ArrayGet counts from 1, and the stop being built is not yet in the list: with no stops
        // so far the position is 1. With three offsets but two reds, the third stop reads red as
        // 0.
        const int32_t position = stops.count + 1;
        const auto channel = [position](const DynArray<double>& values) {
            return Truncate(ArrayGet(values, position));
        };
        ArrayAppend(stops, {ToFloat(offset), ColorFromChannels(channel(reds), channel(greens), channel(blues),
                                                               ToFloat(ArrayGet(alphas, position)))});
    }
    return stops;
}

// Without an area the array is emptied.
void StoreOfSelected(const CalendarArea* area, int32_t Appointment::*member, HostVariable& array) {
    DynArray<int32_t> values;
    if (area) {
        for (const Appointment* appt : area->appointments.all()) {
            // The member pointer chooses which number is collected, so one walk serves both keys
            // and occurrence numbers.
            if (appt->selected) ArrayAppend(values, appt->*member);
        }
    }
    HostArrayStoreLongs(array, values);
}

}  // namespace

ResultCode CmdAddAppointment(CalendarArea& area, int32_t key, const UString& title, const UString& text, bool allDay,
                             CalDate startDate, int32_t startTime, CalDate endDate, int32_t endTime, int32_t userId) {
    // The key is tested before the dates, so a used key with a bad date answers
    // DuplicateAppointment. Nothing has been added when either test fails.
    if (ApptFindByKey(area, key)) return ResultCode::DuplicateAppointment;
    // An appointment that timestamps cannot hold would never be drawn, and nothing would tell the host why.
    if (!SpanStartFits(startDate, startTime) || !SpanEndFits(endDate, endTime)) return ResultCode::DateOutOfRange;
    const DateTimeSpan span = SpanMake({startDate, startTime}, {endDate, endTime});
    ApptAdd(area, {.key = key, .span = span, .allDay = allDay, .title = title, .description = text, .userId = userId});
    area.marks.redraw = true;
    return ResultCode::Ok;
}

ResultCode CmdRemoveAppointment(CalendarArea& area, int32_t key) {
    const Appointment* appt = ApptFindByKey(area, key);
    if (!appt) return ResultCode::NoSuchAppointment;
    // The host knows the appointment by key, the model removes it by id, so the lookup has to come
    // first.
    ApptRemove(area, appt->id);
    area.marks.redraw = true;
    return ResultCode::Ok;
}

int32_t CmdCountAppointments(CalendarArea& area) {
    return ApptCount(area);
}

bool CmdAppointmentExists(CalendarArea& area, int32_t key) {
    return ApptFindByKey(area, key) != nullptr;
}

ResultCode CmdGetAppointmentProperty(CalendarArea& area, int32_t key, ApptProperty property, double& number,
                                     UString& text, CalDate& date) {
    Appointment* appt = ApptFindByKey(area, key);
    if (!appt) return ResultCode::NoSuchAppointment;
    // All three outputs are overwritten whatever the kind of the property, so the caller must read
    // the one that fits it. For an unknown key they keep what they held.
    const FieldValue value = ApptGetProperty(*appt, property);
    number = value.number;
    text = value.text;
    date = value.date;
    return ResultCode::Ok;
}

ResultCode CmdSetAppointmentProperty(CalendarArea& area, int32_t key, ApptProperty property, double number,
                                     const UString& text, CalDate date) {
    const FieldValue value{number, text, date};
    // Key 0 is taken before the lookup, so an appointment whose own key is 0 cannot be addressed
    // alone here.
    if (key == 0) return SetPropertyOfAll(area, property, value);
    Appointment* appt = ApptFindByKey(area, key);
    return appt ? SetProperty(area, *appt, property, value) : ResultCode::NoSuchAppointment;
}

void CmdSetAppointmentUsers(CalendarArea& area, int32_t key, const HostVariable& userIds) {
    Appointment* appt = ApptFindByKey(area, key);
    if (!appt) return;
    // The new list replaces the old one. It must be in place before the series is refreshed and
    // the layout requested, as both follow from the users.
    ApptSetUsers(*appt, HostArrayLongs(userIds));
    ApptRefreshSeries(area, *appt);
    AreaRequestRelayout(area);
    area.marks.redraw = true;
}

void CmdGetAppointmentUsers(CalendarArea& area, int32_t key, HostVariable& userIds) {
    // An unknown key leaves the host's array as it was; it is not emptied.
    if (const Appointment* appt = ApptFindByKey(area, key)) HostArrayStoreLongs(userIds, ApptUserIds(appt->users));
}

void CmdSetAppointmentGradient(CalendarArea& area, int32_t key, const HostVariable& offsets, const HostVariable& red,
                               const HostVariable& green, const HostVariable& blue, const HostVariable& alpha) {
    Appointment* appt = ApptFindByKey(area, key);
    if (!appt) return;
    // Replaces the whole gradient, so its other fields return to their defaults. An empty offsets
    // array leaves it with no stops.
    appt->gradient = {.mode = GradientMode::Absolute, .stops = GradientStops(offsets, red, green, blue, alpha)};
    ApptRefreshSeries(area, *appt);
    area.marks.redraw = true;
}

void CmdSelectAppointments(CalendarArea& area, const HostVariable& keys, SelectionChange change) {
    area.marks.redraw = true;
    // The host can pass a number outside the enum; the selection then stays, though the redraw is
    // already requested.
    if (!InRange(change, SelectionChange::Replace, SelectionChange::Remove)) return;
    // Deselecting comes before the keys are read, so Replace with an empty array clears the
    // selection.
    if (change == SelectionChange::Replace) ApptDeselectAll(area);
    for (const int32_t key : HostArrayLongs(keys)) {
        // Replace and Add both select here; only Remove deselects. Keys that match no appointment
        // are skipped.
        if (Appointment* appt = ApptFindByKey(area, key)) appt->selected = change != SelectionChange::Remove;
    }
}

void CmdGetSelectedAppointments(CalendarArea* area, HostVariable& keys) {
    StoreOfSelected(area, &Appointment::key, keys);
}

void CmdGetSelectedOccurrences(CalendarArea* area, HostVariable& keys, HostVariable& occurrences) {
    StoreOfSelected(area, &Appointment::key, keys);
    // Both calls walk the same list with the same test, so entry 3 of one array belongs to entry 3
    // of the other.
    StoreOfSelected(area, &Appointment::occurrence, occurrences);
}

}  // namespace velto
