// Recording, reporting and undoing changes to appointments.
#include "model/snapshots.h"

#include "model/area.h"
#include "model/series_exceptions.h"

namespace velto {
namespace {

// Progress is restored, but a change of it is not reported.
bool HasChanged(const Appointment& appt, const AppointmentSnapshot& snapshot) {
    constexpr auto userId = &AppointmentUserEntry::userId;
    return appt.span.start != snapshot.span.start || appt.span.end != snapshot.span.end ||
           appt.allDay != snapshot.allDay || !std::ranges::equal(appt.users, snapshot.users, {}, userId, userId);
}

// The method may itself cause a report, after which the values of this one must be there again.
bool IsAccepted(CalendarArea& area, const Appointment& appt, const AppointmentSnapshot& snapshot, AreaEvent event) {
    PreviousValues outer =
        std::exchange(area.callback.previous, {snapshot.span, snapshot.allDay, ApptUserIds(snapshot.users)});
    const int32_t answer = AreaFireEvent(area, event, EventAbout(appt));
    area.callback.previous = std::move(outer);
    return answer == 0;
}

// On the instances that they named when the snapshot was taken
DynArray<Timestamp> MovedSeriesExceptions(const Appointment& series, const AppointmentSnapshot& snapshot) {
    return SeriesExceptionsMoved(series.rule, snapshot.exceptions, snapshot.span, series.span);
}

}  // namespace

const AppointmentSnapshot& SnapshotAdd(SnapshotList& list, const Appointment& appt) {
    const auto [entry, isNew] = list.positions.try_emplace(appt.id, list.items.count + 1);
    if (isNew) {
        const bool isSeries = ApptIsSeries(appt);
        ArrayAppend(list.items, {appt.id, appt.span, appt.progress, appt.allDay, appt.users,
                                 isSeries ? appt.rule.exceptions : DynArray<Timestamp>{}});
    }
    return list.items[entry->second - 1];
}

void SnapshotReorder(SnapshotList& list, int32_t first, const std::function<int32_t(ApptId)>& rankOf) {
    if (list.items.count - first < 2) return;
    std::stable_sort(list.items.begin() + first, list.items.end(),
                     [&](const auto& one, const auto& other) { return rankOf(one.id) < rankOf(other.id); });
    for (int32_t index = first; index < list.items.count; ++index) list.positions[list.items[index].id] = index + 1;
}

void SnapshotRestore(CalendarArea& area, const SnapshotList& list) {
    for (const AppointmentSnapshot& snapshot : list.items) {
        Appointment* appt = ApptFindById(area, snapshot.id);
        if (!appt) continue;
        // Unless a method has set them itself since they were moved along
        if (ApptIsSeries(*appt) && std::ranges::equal(appt->rule.exceptions, MovedSeriesExceptions(*appt, snapshot))) {
            appt->rule.exceptions = snapshot.exceptions;
        }
        appt->span = snapshot.span;
        appt->progress = snapshot.progress;
        appt->allDay = snapshot.allDay;
        ApptSetUsers(*appt, ApptUserIds(snapshot.users));  // without the shapes of back then
    }
    // A series may have been generated from its changed master in the meantime.
    SnapshotMarkForExpansion(area, list);
    AreaRequestRelayout(area);
}

bool SnapshotNotify(CalendarArea& area, const SnapshotList& list, AreaEvent event) {
    return SnapshotNotifyEach(area, list.items, event, SnapshotFilter::Changed);
}

bool SnapshotNotifyEach(CalendarArea& area, std::span<const AppointmentSnapshot> snapshots, AreaEvent event,
                        SnapshotFilter filter) {
    return std::ranges::all_of(snapshots, [&](const AppointmentSnapshot& snapshot) {
        const Appointment* appt = ApptFindById(area, snapshot.id);
        const bool reported = appt && (filter == SnapshotFilter::All || HasChanged(*appt, snapshot));
        return !reported || IsAccepted(area, *appt, snapshot, event);
    });
}

void SnapshotMarkForExpansion(CalendarArea& area, const SnapshotList& list) {
    for (const AppointmentSnapshot& snapshot : list.items) {
        if (Appointment* appt = ApptFindById(area, snapshot.id)) ApptMarkForExpansion(area, *appt);
    }
}

void SnapshotMoveSeriesExceptions(CalendarArea& area, const SnapshotList& list) {
    for (const AppointmentSnapshot& snapshot : list.items) {
        Appointment* appt = ApptFindById(area, snapshot.id);
        if (!appt || !ApptIsSeries(*appt) || !std::ranges::equal(appt->rule.exceptions, snapshot.exceptions)) continue;
        appt->rule.exceptions = MovedSeriesExceptions(*appt, snapshot);
        ApptMarkForExpansion(area, *appt);
    }
}

}  // namespace velto
