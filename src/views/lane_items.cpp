// Copying what the lanes need out of the appointments, and sorting it.
#include "views/lane_items.h"

#include <array>
#include <numeric>

#include "views/shown.h"

namespace velto {
namespace {

using IndexById = std::unordered_map<int32_t, int32_t>;

// Where lanes are taken day by day, what lies wholly before the first day of everything shown, or after the
// displayed range, pushes nothing aside that can be seen. A group, though, carries lanes to any day.
DateTimeSpan StretchThatMatters(const CalendarArea& area) {
    if (LanesSpanDays(area.view.kind) || !ViewHasLanes(area.view.kind) || !area.groups.empty()) {
        return {.start = 0, .end = kLastTimestamp};
    }
    Timestamp first = area.layout.shown.range.start;
    for (const Appointment* appt : area.layout.shown.inListOrder) first = std::min(first, appt->span.start);
    return {.start = first - first % kSecondsPerDay, .end = area.layout.shown.range.end};
}

// An appointment that ends when it starts is drawn as thin as the shortest, so it pushes aside what starts with it, as
// one of a second would. At the last second of its day it keeps to that day.
Timestamp EndThatTakesRoom(const DateTimeSpan& span) {
    const bool noLength = span.end == span.start && span.startSeconds < kLastSecondOfDay;
    return noLength ? span.end + 1 : span.end;
}

// An id that no group has, as after a reload, counts as none.
void TakeGroupSpan(const CalendarArea& area, LaneItem& item) {
    const AppointmentGroup* group = GroupFind(area, item.appt->groupId);
    if (!group) return;
    item.group = ArrayPositionOf(area.groups, group);
    item.start = group->span.start;
    item.end = group->span.end;
}

constexpr int32_t kNotDrawn = -1;

// A hidden user, or an id that no user has, gets no place, so what belongs to them pushes nothing aside there.
bool UserIsDrawn(const CalendarArea& area, int32_t userId) {
    const AreaUser* user = UserFind(area, userId);
    return user && user->visible;
}

void AddTrack(const CalendarArea& area, LaneItems& items, IndexById& userIndexes, LaneItem& item, int32_t userId) {
    const auto [user, isNew] = userIndexes.try_emplace(userId, kNotDrawn);
    if (isNew && (!ViewHasUsers(area.view.kind) || UserIsDrawn(area, userId))) {
        user->second = items.userIds.count;
        ArrayAppend(items.userIds, userId);
    }
    if (user->second == kNotDrawn) return;
    if (ArrayAppend(items.tracks, user->second * kTracksPerUser + item.inAllDayBand)) ++item.trackCount;
}

// A radix sort: stable, and linear in the number of appointments.
template <class Number>
void SortBy(DynArray<LaneItem>& items, Number LaneItem::*field) {
    constexpr int kDigitBits = 8;
    constexpr uint32_t kDigits = 1 << kDigitBits;
    struct Key {
        uint32_t value;
        int32_t index;
    };
    DynArray<Key> keys, sortedKeys;
    ArrayAlloc(keys, items.count);
    ArrayAlloc(sortedKeys, items.count);
    for (int32_t index = 0; index < items.count; ++index)
        keys[index] = {static_cast<uint32_t>(items[index].*field), index};
    for (int shift = 0; shift < std::numeric_limits<uint32_t>::digits; shift += kDigitBits) {
        std::array<int32_t, kDigits> places{};
        for (const Key& key : keys) ++places[(key.value >> shift) % kDigits];
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
        for (const Key& key : keys) sortedKeys[places[(key.value >> shift) % kDigits]++] = key;
        std::swap(keys, sortedKeys);
    }
    DynArray<LaneItem> sorted;
    ArrayReserve(sorted, items.count);
    for (const Key& key : keys) ArrayAppend(sorted, items[key.index]);
    items = std::move(sorted);
}

}  // namespace

LaneItems LaneItemsGather(CalendarArea& area) {
    const ViewKind kind = area.view.kind;
    const DynArray<Appointment*>& appts = ViewHasLanes(kind) ? area.appointments.all() : area.layout.shown.inListOrder;
    const DateTimeSpan stretch = StretchThatMatters(area);
    IndexById userIndexes;
    LaneItems items;
    ArrayReserve(items.all, appts.count);
    for (Appointment* appt : appts) {
        ArrayClear(appt->segments);
        appt->firstLane = 1;
        // What is not drawn, such as the appointments of a hidden calendar, pushes nothing aside.
        if (!appt->visible || !SpanMeets(appt->span, stretch)) continue;
        const bool inAllDayBand = appt->allDay && ViewIsTimeGrid(kind);
        LaneItem item{.appt = appt,
                      .start = appt->span.start,
                      .end = EndThatTakesRoom(appt->span),
                      .firstTrack = items.tracks.count,
                      .shown = ViewListsAppointment(area, *appt),
                      .inAllDayBand = inAllDayBand};
        if (appt->groupId != 0) TakeGroupSpan(area, item);
        if (ViewHasUsers(kind)) {
            for (const AppointmentUserEntry& user : appt->users) AddTrack(area, items, userIndexes, item, user.userId);
        } else {
            AddTrack(area, items, userIndexes, item, 0);
        }
        ArrayAppend(items.all, item);
    }
    SortBy(items.all, &LaneItem::start);
    return items;
}

void LaneItemsSortByLane(DynArray<LaneItem>& items) {
    SortBy(items, &LaneItem::firstLane);
}

}  // namespace velto
