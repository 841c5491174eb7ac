// An area's appointments as the lanes see them: small copies that sort and sweep without touching the records.
#pragma once

#include "model/area.h"
#include "views/lane_packing.h"

namespace velto {

struct LaneItem {
    Appointment* appt = nullptr;
    Timestamp start = 0;  // of its group, when it has one
    Timestamp end = 0;
    int32_t group = 0;  // a position in the area's groups
    int32_t firstTrack = 0;
    int32_t trackCount = 0;  // 0 where it is drawn for nobody
    int32_t firstLane = 1;
    bool shown = false;
    bool inAllDayBand = false;
};

struct LaneItems {
    DynArray<LaneItem> all;     // by start; equal starts keep the list order
    DynArray<int32_t> tracks;   // those of all items, one item after another
    DynArray<int32_t> userIds;  // each drawn one has a track for the all-day band and one for the rest; 0 in views
                                // without users
};

constexpr int32_t kTracksPerUser = 2;

// An appointment keeps one lane from its start to its end, instead of taking one on each day.
constexpr bool LanesSpanDays(ViewKind kind) {
    return kind == ViewKind::UserRows || kind == ViewKind::MonthRows;
}

// Leaves out those that can have no say in what is shown. Clears segments and lanes, theirs too.
LaneItems LaneItemsGather(CalendarArea& area);

// Keeps the order within each lane.
void LaneItemsSortByLane(DynArray<LaneItem>& items);

// One without a date, or that ends before it starts, takes no room.
inline bool LaneItemTakesRoom(const LaneItem& item) {
    return item.start != 0 && item.start <= item.end;
}

inline std::span<const int32_t> LaneItemTracks(const LaneItems& items, const LaneItem& item) {
    return {items.tracks.begin() + item.firstTrack, static_cast<size_t>(item.trackCount)};
}

// The part of an item that lies between two moments.
inline LanePiece LaneItemPiece(const LaneItems& items, int32_t index, Timestamp from, Timestamp to) {
    const LaneItem& item = items.all[index];
    return {std::max(item.start, from), std::min(item.end, to), LaneItemTracks(items, item), item.group, index};
}

}  // namespace velto
