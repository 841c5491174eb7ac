// An area's list of appointments, and its indexes.
#include "model/appointment_list.h"

#include "model/area.h"

namespace velto {
namespace {

// ---- Indexes ----

void IndexKey(KeyIndex& index, Appointment& appt) {
    // Occurrences stay out of both maps, which is why ApptCount and ApptFindByKey never see them.
    if (appt.occurrence != 0) return;
    Appointment** first = FlatMapFindOrInsert(index.first, appt.key, &appt);
    // Null means that the map could not grow; the appointment itself means that its key was new.
    // Either way nobody has to wait.
    if (!first || *first == &appt) return;
    // The lower rank holds the first place. If rank 5 holds it and rank 3 comes, 3 takes over and
    // 5 goes to the waiting ones; if rank 8 comes, it waits itself.
    Appointment* later = appt.rank < (*first)->rank ? std::exchange(*first, &appt) : &appt;
    index.later.emplace(std::pair(later->key, later->rank), later);
}

// Those that wait behind the first with the key, in list order.
auto LaterWithKey(const KeyIndex& index, int32_t key) {
    // Ranks start at 1, so the bounds 0 and INT32_MAX enclose every waiting entry of this key and
    // none of another.
    return std::pair(index.later.lower_bound({key, 0}), index.later.upper_bound({key, INT32_MAX}));
}

// Has to run while key and rank are still those it was indexed with, as both are used to find the
// entry.
void UnindexKey(KeyIndex& index, const Appointment& appt) {
    // If the erasure hits, the appointment was only waiting, and the first with the key stays as
    // it is. Otherwise it was the first itself.
    if (appt.occurrence != 0 || index.later.erase({appt.key, appt.rank}) != 0) return;
    const auto [next, end] = LaterWithKey(index, appt.key);
    if (next == end) {
        FlatMapErase(index.first, appt.key);
    } else {
        // The next in rank moves up. With ranks 3, 5 and 9 under one key, removing 3 makes 5 the
        // first and leaves 9 waiting.
        FlatMapSet(index.first, appt.key, next->second);
        index.later.erase(next);
    }
}

// No rank exceeds the last id, so a new appointment can take its id as its rank.
void RankInListOrder(AppointmentList& list) {
    // The waiting entries are sorted by rank, so the index is emptied before any rank changes and
    // then built anew.
    list.byKey = {};
    int32_t rank = 0;
    for (Appointment* appt : list.all()) {
        // Each record once took an id of its own, so there are at most as many records as the last
        // id says. If ids 2, 5 and 9 are left, they get ranks 1 to 3, and the next appointment
        // still sorts behind them with 10.
        appt->rank = ++rank;
        IndexKey(list.byKey, *appt);
    }
}

// 0 for null.
int32_t PositionOf(const AppointmentList& list, const Appointment* appt) {
    const DynArray<Appointment*>& all = list.all();
    // A binary search, which relies on ranks that rise along the list: ApptAdd appends the highest
    // one, and ApptMoveBefore numbers the list again. Positions count from 1.
    return appt ? ArrayPositionOf(all, std::ranges::lower_bound(all, appt->rank, {}, &Appointment::rank)) : 0;
}

// ---- Adding ----

// The host may ask for any step, but a larger one would only take memory.
constexpr int32_t kLargestGrowthStep = 100000;

// Both spans start with the same four colours.
AppointmentColors DefaultColors(const AreaColors& colors) {
    const SpanColors span{colors.defaultMain, colors.defaultBody, colors.defaultTitle, colors.defaultText};
    return {span, span, colors.defaultSelectedTitle, colors.defaultSelectedText};
}

UString NewUid() {
    UString uid;
    // The domain is joined to the at sign as adjacent literals, so the macro must be a string
    // literal.
    UStringSetNewGuid(uid);
    UStringAppendCStr(uid, "@" VELTO_UID_DOMAIN);
    return uid;
}

// Id and rank are set by ApptAdd beforehand. Key and occurrence must be in place before the
// appointment is indexed, because IndexKey reads them.
void ApptInit(Appointment& appt, const CalendarArea& area, const NewAppointment& values) {
    appt.key = values.key;
    appt.masterId = values.masterId;
    appt.occurrence = values.occurrence;
    appt.calendarId = values.calendarId;
    appt.span = values.allDay ? SpanOfDays(values.span.startDate, values.span.endDate) : values.span;
    SpanFillTimes(appt.span);
    appt.allDay = values.allDay;
    appt.title.text = values.title;
    appt.description.text = values.description;
    appt.location = values.location;
    appt.uid = values.uid.empty() ? NewUid() : UString(values.uid);
    // User 0 must not become an entry, since ApptUserShape takes 0 for the appointment's own
    // shape.
    if (values.userId != 0) ApptAddUser(appt, values.userId);
    appt.colors = DefaultColors(area.colors);
    appt.boxStyle = area.options.defaultBoxStyle;
    appt.dailyWindow = area.options.defaultDailyWindow;
}

// ---- Removing ----

// Afterwards nothing finds it; its place in the list and its memory are left to the caller.
void ApptUnlink(CalendarArea& area, Appointment* appt) {
    // A master or parent that went earlier in the same pass is no longer in the index, so the
    // lookup finds nothing and freed memory is not touched. Id None finds nothing either, as ids
    // start at 1.
    if (Appointment* master = ApptFindById(area, appt->masterId)) --master->occurrenceCount;
    if (Appointment* parent = ApptFindById(area, appt->parentId)) --parent->childCount;
    UnindexKey(area.appointments.byKey, *appt);
    FlatMapErase(area.appointments.byId, appt->id);
}

// The children of a removed task keep their rows, at the top level. Its parent is gone, so no count changes.
template <class IsRemoved>
void ReleaseChildren(CalendarArea& area, IsRemoved isRemoved) {
    // Must run after the removed records are unlinked. The ids are compared, not the records,
    // which may be freed by now.
    for (Appointment* appt : area.appointments.all()) {
        if (appt->parentId != ApptId::None && isRemoved(appt->parentId)) appt->parentId = ApptId::None;
    }
}

// In one pass; returns the ids of those that went.
template <class Predicate>
DynArray<ApptId> RemoveIf(CalendarArea& area, Predicate matches) {
    DynArray<ApptId> removed;
    bool hadChildren = false;
    // Fetching the list closes older gaps first, so a record that ApptRemove has already unlinked
    // is not unlinked a second time.
    ArrayRemoveIf(area.appointments.all(), [&](Appointment* appt) {
        if (!matches(*appt)) return false;
        ArrayAppend(removed, appt->id);
        // Read before the record is freed. It decides whether a second pass for the children is
        // needed at all.
        hadChildren |= appt->childCount > 0;
        ApptUnlink(area, appt);
        delete appt;
        return true;
    });
    if (removed.empty()) return removed;
    if (hadChildren) {
        // A set keeps the second pass linear, however many parents went.
        const ApptIdSet parents(removed.begin(), removed.end());
        ReleaseChildren(area, [&](ApptId parent) { return parents.contains(parent); });
    }
    AreaRequestRelayout(area);
    return removed;
}

}  // namespace

void AppointmentList::CloseGaps() const {
    // Records lie in memory much as they lie in the list, so asking for those a few places on while one is freed
    // hides most of the wait for them.
    constexpr int32_t kLookAhead = 4;
    // The kept records move forward in their old order. The write place never passes the read
    // place, so no unread pointer is overwritten: with A, x, B, x, C the first three places end up
    // as A, B, C.
    int32_t kept = 0;
    for (int32_t index = 0; index < records.count; ++index) {
        // The bound keeps the look ahead inside the array for the last few records.
        if (index + kLookAhead < records.count) __builtin_prefetch(records.items[index + kLookAhead]);
        Appointment* appt = records.items[index];
        if (appt->removed) {
            // ApptUnlink has already taken it out of both indexes, so only the memory is left to
            // free.
            delete appt;
        } else {
            records.items[kept++] = appt;
        }
    }
    ArraySetCount(records, kept);
    removedCount = 0;
}

Appointment* ApptAdd(CalendarArea& area, const NewAppointment& values) {
    AppointmentList& list = area.appointments;
    // Appends behind any gaps, which keeps the order, so adding and removing by turns close no gap.
    DynArray<Appointment*>& records = list.records;
    // A step of 1000000 from the host becomes 100000 here.
    records.growthStep = std::min(area.options.appointmentGrowthStep, kLargestGrowthStep);
    // All room is reserved before anything is created, so a null result leaves no half-added
    // appointment. The id test comes first: it prevents an overflow of the id, and since there are
    // no more records than ids given out, also one of the count plus 1.
    if (list.lastId == INT32_MAX || !ArrayReserve(records, records.count + 1) ||
        !FlatMapReserve(list.byId, int64_t{list.byId.count} + 1) ||
        !FlatMapReserve(list.byKey.first, int64_t{list.byKey.first.count} + 1)) {
        return nullptr;
    }
    auto* appt = new Appointment;
    appt->id = ApptId{++list.lastId};
    // The highest rank so far, to match the place at the end of the list.
    appt->rank = list.lastId;
    ApptInit(*appt, area, values);

    ArrayAppend(records, appt);
    FlatMapSet(list.byId, appt->id, appt);
    IndexKey(list.byKey, *appt);
    // ApptRemove and ApptListSeries rely on this count to tell whether they have to search the
    // list for occurrences.
    if (Appointment* master = ApptFindById(area, appt->masterId)) ++master->occurrenceCount;
    AreaRequestRelayout(area);
    return appt;
}

int32_t ApptCount(const CalendarArea& area) {
    const KeyIndex& index = area.appointments.byKey;
    // One map holds one appointment for each key and the other the rest: keys 7, 7 and 9 give 2
    // plus 1.
    return index.first.count + static_cast<int32_t>(index.later.size());
}

Appointment* ApptFindById(const CalendarArea& area, ApptId id) {
    return FlatMapFind(area.appointments.byId, id);
}

Appointment* ApptFindByKey(const CalendarArea& area, int32_t key) {
    return FlatMapFind(area.appointments.byKey.first, key);
}

DynArray<Appointment*> ApptListSeries(const CalendarArea& area, Appointment& master) {
    // The master leads, whatever its place in the list; its occurrences follow in list order. For
    // an occurrence the count is 0, so it comes back alone.
    DynArray<Appointment*> series{&master};
    if (master.occurrenceCount == 0) return series;
    for (Appointment* appt : area.appointments.all()) {
        if (appt->masterId == master.id) ArrayAppend(series, appt);
    }
    return series;
}

DynArray<Appointment*> ApptListByKey(const CalendarArea& area, int32_t key) {
    const AppointmentList& list = area.appointments;
    DynArray<Appointment*> found;
    if (Appointment* first = ApptFindByKey(area, key)) ArrayAppend(found, first);
    // The waiting entries come by rank, and thus in list order.
    for (auto [entry, end] = LaterWithKey(list.byKey, key); entry != end; ++entry) ArrayAppend(found, entry->second);
    // The whole list is searched only if one of those found has occurrences. They are appended
    // behind all the others, so the result as a whole need not be in list order.
    if (std::ranges::none_of(found, &Appointment::occurrenceCount)) return found;
    for (Appointment* appt : list.all()) {
        if (appt->key == key && appt->occurrence != 0) ArrayAppend(found, appt);
    }
    return found;
}

void ApptSetKey(CalendarArea& area, Appointment& appt, int32_t key) {
    // Reserved before the old entry goes, or a failure would leave the appointment in neither
    // place. Room for one more can be needed: if two share key 7 and one gets key 9, the other
    // keeps the entry for 7.
    if (!FlatMapReserve(area.appointments.byKey.first, int64_t{area.appointments.byKey.first.count} + 1)) return;
    UnindexKey(area.appointments.byKey, appt);
    // The change has to stand between the two calls, since the first looks for the old key and the
    // second files under the new one.
    appt.key = key;
    IndexKey(area.appointments.byKey, appt);
}

void ApptSetParent(CalendarArea& area, Appointment& appt, ApptId parent) {
    // Setting the same parent again takes one away and adds it back, so the count holds. A count
    // that wrongly fell to 0 would let the parent be removed without releasing its children.
    if (Appointment* former = ApptFindById(area, appt.parentId)) --former->childCount;
    appt.parentId = parent;
    if (Appointment* next = ApptFindById(area, parent)) ++next->childCount;
}

bool ApptIsEditable(const CalendarArea& area, const Appointment& appt) {
    // An occurrence's own flag matters only when its master cannot be found.
    const Appointment* master = ApptFindById(area, appt.masterId);
    return master ? master->editable : appt.editable;
}

void ApptMarkForExpansion(CalendarArea& area, Appointment& appt) {
    // The flag keeps each series in the queue once. The queue holds ids, because a record may be
    // gone before its turn comes.
    if (!std::exchange(appt.expansionPending, true)) ArrayAppend(area.appointments.pendingExpansion, appt.id);
}

void ApptRefreshSeries(CalendarArea& area, Appointment& appt) {
    if (ApptIsSeries(appt)) ApptMarkForExpansion(area, appt);
}

ResultCode ApptRemove(CalendarArea& area, ApptId id) {
    Appointment* appt = ApptFindById(area, id);
    if (!appt) return ResultCode::NoSuchAppointment;
    const ApptId ids[] = {id};
    // Occurrences can stand anywhere in the list, so they need the full pass of RemoveIf.
    if (appt->occurrenceCount > 0) {
        ApptRemoveMany(area, ids);
        return ResultCode::Ok;
    }
    // Without occurrences, no other record has to be looked at.
    const bool hadChildren = appt->childCount > 0;
    // Unlinking comes before the mark, so that no lookup can still return the record when the next
    // look at the list frees it.
    ApptUnlink(area, appt);
    appt->removed = true;
    ++area.appointments.removedCount;
    // This look at the list closes the gaps and frees the record, so nothing may use it from here
    // on. The test goes by the copied id, and the child count was read above.
    if (hadChildren) ReleaseChildren(area, [&](ApptId parent) { return parent == id; });
    AreaRequestRelayout(area);
    // Comes last because it calls into the host, which may change the list again; by now list and
    // indexes agree.
    LinkDeleteForAppts(area, ids);
    return ResultCode::Ok;
}

void ApptRemoveMany(CalendarArea& area, std::span<const ApptId> ids) {
    if (ids.empty()) return;
    // Copied into a set, for a quick test of each record.
    ApptIdSet doomed(ids.begin(), ids.end());
    doomed.erase(ApptId::None);  // the master id of everything that is no occurrence
    const DynArray<ApptId> removed = RemoveIf(
        area, [&](const Appointment& appt) { return doomed.contains(appt.id) || doomed.contains(appt.masterId); });
    // The removed ids include the occurrences, so their links go too, even though the caller named
    // only the master.
    LinkDeleteForAppts(area, removed);
}

void ApptRemoveOfCalendar(CalendarArea& area, int32_t calendarId) {
    const auto belongs = [&](const Appointment& appt) {
        if (appt.calendarId == calendarId) return true;
        if (appt.masterId == ApptId::None) return false;
        // Until the next draw, occurrences may still name their master's former calendar.
        const Appointment* master = ApptFindById(area, appt.masterId);
        // A master that this pass has already removed is not found any more, and its occurrences
        // must go with it. One that stands further back is still found and judged by its calendar.
        return !master || master->calendarId == calendarId;
    };
    LinkDeleteForAppts(area, RemoveIf(area, belongs));
}

void ApptRemoveOccurrences(CalendarArea& area, std::span<const ApptId> masterIds) {
    ApptIdSet masters;
    for (const ApptId id : masterIds) {
        const Appointment* master = ApptFindById(area, id);
        // Unknown ids drop out here, and so does None, which would otherwise match everything that
        // is no occurrence.
        if (master && master->occurrenceCount > 0) masters.insert(id);
    }
    if (!masters.empty()) RemoveIf(area, [&](const Appointment& appt) { return masters.contains(appt.masterId); });
}

void ApptClearAll(CalendarArea& area) {
    AppointmentList& list = area.appointments;
    // Goes through the raw records, so those that are only marked as removed are freed as well.
    // The last id is kept, so ids are not given out twice.
    for (Appointment* appt : list.records) delete appt;
    ArrayFree(list.records);
    list.removedCount = 0;
    ArrayFree(list.pendingExpansion);
    FlatMapClear(list.byId);
    list.byKey = {};
    AreaRequestRelayout(area);
}

void ApptMoveBefore(CalendarArea& area, ApptId moved, ApptId target) {
    AppointmentList& list = area.appointments;
    // Both positions refer to the list without gaps, whichever argument is evaluated first,
    // because each one fetches it through all().
    ArrayMoveAfter(list.all(), PositionOf(list, ApptFindById(area, moved)),
                   PositionOf(list, ApptFindById(area, target)));
    // Ranks must follow the new order before the next binary search, and they decide which
    // appointment is first for a shared key.
    RankInListOrder(list);
    AreaRequestRelayout(area);
}

bool ApptDeselectAll(CalendarArea& area) {
    bool changed = false;
    // The exchange runs for every record, even after a change was found, because this operator
    // does not stop early.
    for (Appointment* appt : area.appointments.all()) changed |= std::exchange(appt->selected, false);
    return changed;
}

bool ApptSelectInRect(CalendarArea& area, const RectF& rect) {
    bool changed = false;
    for (Appointment* appt : area.appointments.all()) {
        const RectF& bounds = appt->bounds;
        // Empty bounds mean that no bar was drawn; without that test, a rectangle around the
        // origin would select such appointments. Touching edges do not count: a bar from 10 to 20
        // is missed by a rectangle that starts at 20.
        const bool inside = bounds != RectF{} && bounds.left < rect.right && rect.left < bounds.right &&
                            bounds.top < rect.bottom && rect.top < bounds.bottom;
        // What lies outside is deselected, so the rectangle replaces the former selection instead
        // of adding to it.
        changed |= std::exchange(appt->selected, inside) != inside;
    }
    return changed;
}

// Returns ids, which the caller can keep while records are removed.
DynArray<ApptId> ApptListSelected(const CalendarArea& area) {
    DynArray<ApptId> ids;
    for (const Appointment* appt : area.appointments.all()) {
        if (appt->selected) ArrayAppend(ids, appt->id);
    }
    return ids;
}

}  // namespace velto
