// Faults that no sanitizer sees: a drag that never ends, and lists that disagree.
#include "fuzz/commands/checks.h"

#include "fuzz/support/target.h"

namespace velto::fuzz {
namespace {

void RequireNoDrag(const CalendarArea& area) {
    const AreaDrag& drag = area.drag;
    Require(!area.input.pressed && area.form.currentEvent == HostEvent::None, "no event is being handled");
    Require(!drag.marquee && !drag.dropMarker && !drag.linkPreview && drag.labels == DragLabels::None,
            "nothing of a drag is left to be drawn");
    Require(std::ranges::none_of(area.appointments.all(), &Appointment::dragging), "no appointment is being dragged");
}

// Checks the list of appointments against the lookups by id and key, and against the draw index.
void RequireSoundAppointments(CalendarArea& area) {
    int64_t unclaimedOccurrences = 0;
    for (const Appointment* appt : area.appointments.all()) {
        const bool isOccurrence = appt->masterId != ApptId::None;
        Require(ApptFindById(area, appt->id) == appt, "an appointment is found by its id");
        // An appointment that is no occurrence counts as its own master, so the checks below serve
        // both kinds.
        const Appointment* master = isOccurrence ? ApptFindById(area, appt->masterId) : appt;
        Require(master, "an occurrence has a master");
        // Keys may differ only while the master still waits for its expansion.
        Require(master->key == appt->key || master->expansionPending, "a series has one key");
        const Appointment* byKey = ApptFindByKey(area, master->key);
        Require(byKey && byKey->key == master->key, "a key finds an appointment that has it");
        // Each occurrence adds 1 and each master takes off its count: a master with 3 occurrences
        // gives -3 + 1 + 1 + 1 = 0. Only the total is compared, after the loop, so the order of
        // the list does not matter.
        unclaimedOccurrences += isOccurrence - appt->occurrenceCount;
    }
    Require(unclaimedOccurrences == 0, "masters count their occurrences");
    for (const Appointment* appt : area.layout.drawIndex) {
        Require(ApptFindById(area, appt->id) == appt, "only appointments that exist are drawn");
    }
}

void RequireSoundUsers(CalendarArea& area) {
    // Comparing addresses also catches two users with the same id, as the lookup can return only
    // one of them.
    for (const AreaUser& user : area.users.all) Require(UserFind(area, user.id) == &user, "a user is found by its id");
}

}  // namespace

void RequireSoundArea(CalendarArea& area) {
    RequireNoDrag(area);
    RequireSoundAppointments(area);
    RequireSoundUsers(area);
}

}  // namespace velto::fuzz
