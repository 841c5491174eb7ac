// Sending area events to the callback method, and the other reports to the host.
#include "model/area_events.h"

#include "core/host_bridge.h"
#include "core/host_variable.h"
#include "model/area.h"

namespace velto {
namespace {

// Decides whether an event reaches the host's callback method, calls the method and hands back its
// answer. AreaFireEvent first passes the gate in IsSent, then notes in the area's callback record
// which event and occurrence are being answered, and puts the outer values back after the call, so
// events can nest. Redraw requests and the state of the edit commands go to the host directly,
// without the method.
bool MayNest(AreaEvent event) {
    return event != AreaEvent::Reload && event != AreaEvent::CommandFailed;
}

bool IsSent(const CalendarArea& area, AreaEvent event) {
    const AreaCallback& callback = area.callback;
    return callback.method != 0 && AreaEventIsEnabled(area, event) && !ArrayContains(callback.suppressed, event) &&
           (MayNest(event) || !AreaIsHearing(area, event));
}

int32_t CallMethod(const CalendarArea& area, AreaEvent event, const EventValues& values) {
    // The order is what the method's parameters rely on. The occurrence is not among them; it
    // stays in the callback record during the call.
    const HostVariable parameters[kHostMethodParameters] = {
        HostVarOfLong(area.id),
        HostVarOfLong(ToNumber(event)),
        HostVarOfLong(values.value),
        HostVarOfDate(values.span.startDate),
        HostVarOfDate(values.span.endDate),
        HostVarOfLong(values.span.startSeconds),
        HostVarOfLong(values.span.endSeconds),
        HostVarOfLong(values.first),
        HostVarOfLong(values.second),
    };
    HostVariable result = HostCallMethod(area.callback.method, parameters);
    // The answer has to be read before the result is cleared.
    const int32_t answer = HostVarToLong(result);
    HostVarClear(result);
    return answer;
}

}  // namespace

bool AreaEventIsEnabled(const CalendarArea& area, AreaEvent event) {
    // Events count from 1 and bits from 0, so event 36 is bit 35. The test for existence comes
    // first, as it keeps the index within the bitset.
    return AreaEventExists(event) && area.callback.enabled[ToNumber(event) - 1];
}

bool AreaWouldHear(const CalendarArea& area, AreaEvent event) {
    return IsSent(area, event);
}

bool AreaIsHearing(const CalendarArea& area, AreaEvent event) {
    return AreaEventExists(event) && area.callback.hearing[ToNumber(event) - 1];
}

EventValues EventAbout(const Appointment& appt) {
    // The all-day flag travels as the first extra value and the user as the second.
    return {appt.key, appt.span, appt.allDay, ApptFirstUserId(appt), appt.occurrence};
}

int32_t AreaFireEvent(CalendarArea& area, AreaEvent event, const EventValues& values) {
    if (!IsSent(area, event)) return 0;
    AreaCallback& callback = area.callback;
    const int32_t outerOccurrence = std::exchange(callback.occurrence, values.occurrence);
    // IsSent has already ruled out numbers that are no event. The old flag is kept because an
    // event such as Moved may nest in itself: clearing it after the inner call would hide that the
    // outer one is still being answered.
    const bool outerHearing = callback.hearing[ToNumber(event) - 1];
    callback.hearing[ToNumber(event) - 1] = true;
    const int32_t answer = CallMethod(area, event, values);
    callback.hearing[ToNumber(event) - 1] = outerHearing;
    callback.occurrence = outerOccurrence;
    return answer;
}

// A command that fails in the callback method is still about that method's occurrence.
void AreaReportFailure(CalendarArea& area, ResultCode code) {
    AreaFireEvent(area, AreaEvent::CommandFailed, {.value = ToNumber(code), .occurrence = area.callback.occurrence});
}

void AreaRequestRedraw(CalendarArea& area, RedrawReason reason) {
    if (area.freed) return;
    // Marked before the test below, so the wish for a redraw is kept even when the host cannot be
    // asked now.
    area.marks.redraw = true;
    const HostEvent current = area.form.currentEvent;
    if (current == HostEvent::Draw || current == HostEvent::NewRect) return HostSetError(kHostErrorWrongEvent);
    HostRedraw(area.id, RectToHost(area.layout.area), reason == RedrawReason::WhileTracking);
}

void AreaReportSelection(const CalendarArea& area) {
    const DynArray<Appointment*>& all = area.appointments.all();
    const bool anySelected = std::ranges::any_of(all, &Appointment::selected);
    // The first three flags follow the selection, the fourth whether there are appointments at
    // all; an empty area sends four times false.
    HostSendSelectionFlags(anySelected, anySelected, anySelected, !all.empty());
}

}  // namespace velto
