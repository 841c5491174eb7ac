// Which stretches of time each view packs into lanes, and where the results go.
#include "views/lanes.h"

#include "views/lane_items.h"
#include "views/shown.h"

namespace velto {
namespace {

// Very many appointments over very many days would take minutes and gigabytes. A sweep stops after packing this
// many pieces into tracks, which leaves the days after that in one lane.
constexpr int64_t kMostPiecesPerSweep = 4'000'000;

struct LaneWork {
    CalendarArea& area;
    LaneItems items;
    LanePacker packer;
    DynArray<LanePiece> pieces;        // of the last packing
    DynArray<int32_t> userLanes;       // by the index of the user's id in the items
    DynArray<int32_t> userAllDayRows;  // the same
};

// A user's row is as high as the lanes of all their appointments. The first user of one that a later one competes
// with also gets its lane count.
void RaiseUserLanes(LaneWork& work) {
    for (const LanePiece& piece : work.pieces) {
        for (const int32_t track : piece.tracks) {
            const bool takesCount = piece.rivalFollows && track == piece.tracks.front();
            int32_t& lanes = work.userLanes[track / kTracksPerUser];
            lanes = std::max(lanes, takesCount ? piece.laneCount : piece.lane);
        }
    }
}

// ---- A continuous time axis ----

void PackWhole(LaneWork& work) {
    ArrayReserve(work.pieces, work.items.all.count);
    for (int32_t index = 0; index < work.items.all.count; ++index) {
        if (!LaneItemTakesRoom(work.items.all[index])) continue;
        ArrayAppend(work.pieces, LaneItemPiece(work.items, index, 0, kLastTimestamp));
    }
    LanesPack(work.packer, work.pieces);
    RaiseUserLanes(work);
    for (const LanePiece& piece : work.pieces) work.items.all[piece.owner].firstLane = piece.lane;
}

// ---- Day by day. No day's lanes depend on another's, so only the days that matter are packed. ----

int32_t DayOf(Timestamp moment) {
    return static_cast<int32_t>(moment / kSecondsPerDay);
}

Timestamp MomentOf(int32_t day, int32_t seconds) {
    return Saturate<Timestamp>(int64_t{day} * kSecondsPerDay + seconds);
}

// Goes forwards only.
struct DaySweep {
    DynArray<int32_t> open;  // the items of the last packed day, by start
    int32_t admitted = 0;    // how many items start on or before that day
    int64_t budget = kMostPiecesPerSweep;
};

void AdvanceTo(DaySweep& sweep, const LaneItems& items, int32_t day) {
    const auto isOver = [&](int32_t index) { return DayOf(items.all[index].end) < day; };
    ArrayRemoveIf(sweep.open, isOver);
    for (int32_t& index = sweep.admitted; index < items.all.count && DayOf(items.all[index].start) <= day; ++index) {
        const LaneItem& item = items.all[index];
        if (LaneItemTakesRoom(item) && !item.inAllDayBand && !isOver(index)) ArrayAppend(sweep.open, index);
    }
}

void PackDay(LaneWork& work, DaySweep& sweep, int32_t day) {
    AdvanceTo(sweep, work.items, day);
    ArrayClear(work.pieces);
    ArrayReserve(work.pieces, sweep.open.count);
    for (const int32_t index : sweep.open) {
        ArrayAppend(work.pieces, LaneItemPiece(work.items, index, MomentOf(day, 0), MomentOf(day, kLastSecondOfDay)));
        sweep.budget -= std::max(work.items.all[index].trackCount, 1);
    }
    LanesPack(work.packer, work.pieces);
    for (const LanePiece& piece : work.pieces) {
        LaneItem& item = work.items.all[piece.owner];
        if (DayOf(item.start) == day) item.firstLane = piece.lane;
    }
}

// The days after a packed one have the same lanes for as long as nothing starts or ends.
int32_t LastDayAlike(const DaySweep& sweep, const LaneItems& items, int32_t day, int32_t last) {
    if (const LaneItem* next = ArrayAt(items.all, sweep.admitted + 1)) last = std::min(last, DayOf(next->start) - 1);
    for (const int32_t index : sweep.open) {
        const LaneItem& item = items.all[index];
        last = std::min(last, DayOf(item.start) == day ? day : DayOf(item.end) - 1);
    }
    return std::max(day, last);
}

DateTimeSpan WholeDays(int32_t firstDay, int32_t lastDay) {
    return SpanOfDays(DateFromDayNumber(firstDay), DateFromDayNumber(lastDay));
}

// `days` are the whole days from the first to the last, which all the pieces of a packing share.
void StoreSegment(const LaneItem& item, const LanePiece& piece, const DateTimeSpan& days) {
    DateTimeSpan span = days;
    span.start = std::max(piece.start, days.start);
    span.end = std::min(item.end, days.end);
    span.startSeconds = static_cast<int32_t>(span.start % kSecondsPerDay);
    span.endSeconds = static_cast<int32_t>(span.end % kSecondsPerDay);
    ArrayAppend(item.appt->segments, {span, piece.lane, piece.laneCount});
}

void StoreSegments(LaneWork& work, int32_t firstDay, int32_t lastDay) {
    const DateTimeSpan days = WholeDays(firstDay, lastDay);
    for (const LanePiece& piece : work.pieces) {
        const LaneItem& item = work.items.all[piece.owner];
        if (item.shown) StoreSegment(item, piece, days);
    }
}

void PackDisplayedDays(LaneWork& work) {
    const DateTimeSpan& range = work.area.layout.shown.range;
    DaySweep sweep;
    for (int32_t day = DayOf(range.start); day <= DayOf(range.end) && sweep.budget > 0;) {
        PackDay(work, sweep, day);
        RaiseUserLanes(work);
        const int32_t lastAlike = LastDayAlike(sweep, work.items, day, DayOf(range.end));
        StoreSegments(work, day, lastAlike);
        day = lastAlike + 1;
    }
}

// The drawing order goes by first lanes, also those outside the displayed range.
void PackOtherFirstDays(LaneWork& work) {
    const DateTimeSpan& range = work.area.layout.shown.range;
    DaySweep sweep;
    for (int32_t index = 0; index < work.items.all.count && sweep.budget > 0; ++index) {
        const LaneItem& item = work.items.all[index];
        const bool packed = index < sweep.admitted || (item.start >= range.start && item.start <= range.end);
        if (!packed && item.shown && !item.inAllDayBand) PackDay(work, sweep, DayOf(item.start));
    }
}

// A bar of the all-day band keeps one row across all the displayed days that it runs through, so the band's
// appointments are packed over the displayed range at once. Rows then come and go only where bars begin and end,
// and the band needs as many as the most bars that share a day.
void PackAllDayBand(LaneWork& work) {
    const DateTimeSpan& range = work.area.layout.shown.range;
    ArrayClear(work.pieces);
    for (int32_t index = 0; index < work.items.all.count; ++index) {
        const LaneItem& item = work.items.all[index];
        if (!item.inAllDayBand || !LaneItemTakesRoom(item) || item.end < range.start || item.start > range.end) {
            continue;
        }
        ArrayAppend(work.pieces, LaneItemPiece(work.items, index, range.start, range.end));
    }
    LanesPack(work.packer, work.pieces);
    RaiseUserLanes(work);
    for (const LanePiece& piece : work.pieces) {
        LaneItem& item = work.items.all[piece.owner];
        item.firstLane = piece.lane;
        if (!item.shown) continue;
        for (int32_t day = DayOf(piece.start); day <= DayOf(piece.end); ++day) {
            StoreSegment(item, piece, WholeDays(day, day));
        }
    }
}

void Pack(LaneWork& work) {
    if (LanesSpanDays(work.area.view.kind)) return PackWhole(work);
    PackDisplayedDays(work);
    PackOtherFirstDays(work);
    PackAllDayBand(work);
}

// ---- The results ----

// The all-day band holds the lanes that its appointments take on the displayed days, where they are drawn.
int32_t AllDayRowsOf(const LaneItem& item) {
    if (!item.inAllDayBand || !item.shown || item.trackCount == 0) return 0;
    int32_t rows = 1;
    for (const AppointmentSegment& segment : item.appt->segments) rows = std::max(rows, segment.lane);
    return rows;
}

void StoreFirstLanes(LaneWork& work) {
    int32_t& allDayRows = work.area.layout.shown.allDayRows = 0;
    const bool knowsAll = LanesSpanDays(work.area.view.kind);
    for (const LaneItem& item : work.items.all) {
        if (item.firstLane > 1 && (item.shown || knowsAll)) item.appt->firstLane = item.firstLane;
        const int32_t rows = AllDayRowsOf(item);
        allDayRows = std::max(allDayRows, rows);
        for (const int32_t track : LaneItemTracks(work.items, item)) {
            int32_t& userRows = work.userAllDayRows[track / kTracksPerUser];
            userRows = std::max(userRows, rows);
        }
    }
}

void StoreUserLanes(LaneWork& work) {
    for (AreaUser& user : work.area.users.all) user.laneCount = user.allDayRows = 0;
    if (!ViewHasUsers(work.area.view.kind)) return;
    for (int32_t index = 0; index < work.userLanes.count; ++index) {
        if (AreaUser* user = UserFind(work.area, work.items.userIds[index])) {
            user->laneCount = work.userLanes[index];
            user->allDayRows = work.userAllDayRows[index];
        }
    }
}

// By first lane, then by start, then in list order. Uses the items up.
void StoreDrawIndex(LaneWork& work) {
    DynArray<LaneItem>& items = work.items.all;
    ArrayRemoveIf(items, [](const LaneItem& item) { return !item.shown; });
    LaneItemsSortByLane(items);
    ArrayAlloc(work.area.layout.drawIndex, items.count);
    std::ranges::transform(items, work.area.layout.drawIndex.begin(), &LaneItem::appt);
}

void AssignLanes(CalendarArea& area) {
    GroupComputeSpans(area);
    LaneWork work{area, LaneItemsGather(area)};
    work.packer = LanePackerMake(work.items.userIds.count * kTracksPerUser, area.groups.count);
    ArrayAlloc(work.userLanes, work.items.userIds.count);
    ArrayAlloc(work.userAllDayRows, work.items.userIds.count);
    if (ViewHasLanes(area.view.kind)) Pack(work);
    StoreFirstLanes(work);
    StoreUserLanes(work);
    StoreDrawIndex(work);
}

}  // namespace

void LayoutAssignLanes(CalendarArea& area) {
    ShownAppointments& shown = area.layout.shown;
    const DateTimeSpan range = LayoutDisplayedRange(area);
    if (!area.marks.relayout && shown.kind == area.view.kind && shown.range == range) return;
    shown.kind = area.view.kind;
    shown.range = range;
    ViewCollectShown(area);
    AssignLanes(area);
    ViewCollectShownByUser(area);
    area.marks.relayout = false;
}

const AppointmentSegment* SegmentOnDate(const DynArray<AppointmentSegment>& segments, CalDate date) {
    const int32_t day = DayOf(DateToSeconds(date, 0));
    const AppointmentSegment* found = std::ranges::partition_point(
        segments, [day](const AppointmentSegment& segment) { return DayOf(segment.span.end) < day; });
    return found != segments.end() && DayOf(found->span.start) <= day ? found : nullptr;
}

}  // namespace velto
