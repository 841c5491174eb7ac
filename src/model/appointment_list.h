// An area's appointments: adding, finding, selecting and removing them.
// A record stays at its address until it is removed, which any call into the host may do.
#pragma once

#include <map>
#include <span>
#include <unordered_set>

#include "core/flat_map.h"
#include "core/result_code.h"
#include "model/appointment.h"

namespace velto {

using ApptIdSet = std::unordered_set<ApptId>;

// Without occurrences. Keys seldom repeat, so only the appointments that wait behind another pay for an order.
struct KeyIndex {
    FlatMap<int32_t, Appointment> first;
    std::map<std::pair<int32_t, int32_t>, Appointment*> later;  // by key, then rank
};

struct AppointmentList {
    // Owned; in the order of adding, occurrences included. A removed one only leaves its indexes at once, and the
    // next look at the list closes every gap in one go, so that removing one after another costs no more than
    // removing them all together. Hold no reference to it across a removal.
    DynArray<Appointment*>& all() const {
        if (removedCount > 0) CloseGaps();
        return records;
    }
    FlatMap<ApptId, Appointment> byId;
    KeyIndex byKey;
    DynArray<ApptId> pendingExpansion;
    DateTimeSpan expandedRange;  // what the occurrences were generated for
    int32_t lastId = 0;
    int32_t lastImportedKey = -100;  // imported events count down from here

    AppointmentList() = default;
    AppointmentList(const AppointmentList&) = delete;
    ~AppointmentList() {
        for (Appointment* appt : records) delete appt;
    }

    // Those that wait to be taken out are still here, marked as removed.
    mutable DynArray<Appointment*> records;
    mutable int32_t removedCount = 0;
    void CloseGaps() const;
};

struct NewAppointment {
    int32_t key = 0;
    DateTimeSpan span{};
    bool allDay = false;  // widens the span to whole days
    TextView title{};
    TextView description{};
    TextView location{};
    TextView uid{};      // empty for a new one
    int32_t userId = 0;  // 0 for none
    int32_t calendarId = kDefaultCalendarId;
    ApptId masterId = ApptId::None;
    int32_t occurrence = 0;
};

// Takes the area's default colours and box style. Null when the list cannot grow.
Appointment* ApptAdd(CalendarArea& area, const NewAppointment& values);

// Without occurrences.
int32_t ApptCount(const CalendarArea& area);
Appointment* ApptFindById(const CalendarArea& area, ApptId id);
// The first in list order; never an occurrence.
Appointment* ApptFindByKey(const CalendarArea& area, int32_t key);
// An appointment and its occurrences.
DynArray<Appointment*> ApptListSeries(const CalendarArea& area, Appointment& master);
// Everything that has the key, occurrences included.
DynArray<Appointment*> ApptListByKey(const CalendarArea& area, int32_t key);
// Keeps the former key when the index cannot grow.
void ApptSetKey(CalendarArea& area, Appointment& appt, int32_t key);
// None makes it a task of the top level.
void ApptSetParent(CalendarArea& area, Appointment& appt, ApptId parent);

// An occurrence follows its master.
bool ApptIsEditable(const CalendarArea& area, const Appointment& appt);

// The series is generated again before the next pass.
void ApptMarkForExpansion(CalendarArea& area, Appointment& appt);
// After a change to what occurrences copy from their master; nothing for what does not recur.
void ApptRefreshSeries(CalendarArea& area, Appointment& appt);

// These take occurrences and links along, in one pass over the list, and leave the children of what they
// remove at the top level. They send an event for each link, so they are re-entrant.
ResultCode ApptRemove(CalendarArea& area, ApptId id);
void ApptRemoveMany(CalendarArea& area, std::span<const ApptId> ids);
void ApptRemoveOfCalendar(CalendarArea& area, int32_t calendarId);
// These leave links alone and send nothing.
void ApptRemoveOccurrences(CalendarArea& area, std::span<const ApptId> masterIds);
void ApptClearAll(CalendarArea& area);

// Puts one appointment directly after another.
void ApptMoveBefore(CalendarArea& area, ApptId moved, ApptId target);

// These tell whether the selection changed.
bool ApptDeselectAll(CalendarArea& area);
bool ApptSelectInRect(CalendarArea& area, const RectF& rect);
// In list order.
DynArray<ApptId> ApptListSelected(const CalendarArea& area);

}  // namespace velto
