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
    DynArray<LanePiece> pieces;   // of the last packing
    DynArray<int32_t> userLanes;  // by the index of the user's id in the items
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
    for (const int32_t index : work.items.byStart) {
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
    for (; sweep.admitted < items.byStart.count; ++sweep.admitted) {
        const int32_t index = items.byStart[sweep.admitted];
        if (DayOf(items.all[index].start) > day) break;
        if (LaneItemTakesRoom(items.all[index]) && !isOver(index)) ArrayAppend(sweep.open, index);
    }
}

void PackDay(LaneWork& work, DaySweep& sweep, int32_t day) {
    AdvanceTo(sweep, work.items, day);
    ArrayClear(work.pieces);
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
    if (const int32_t* next = ArrayAt(items.byStart, sweep.admitted + 1)) {
        last = std::min(last, DayOf(items.all[*next].start) - 1);
    }
    for (const int32_t index : sweep.open) {
        const LaneItem& item = items.all[index];
        last = std::min(last, DayOf(item.start) == day ? day : DayOf(item.end) - 1);
    }
    return std::max(day, last);
}

void StoreSegments(LaneWork& work, int32_t firstDay, int32_t lastDay) {
    DateTimeSpan span = SpanOfDays(DateFromDayNumber(firstDay), DateFromDayNumber(lastDay));
    for (const LanePiece& piece : work.pieces) {
        const LaneItem& item = work.items.all[piece.owner];
        if (!item.shown) continue;
        span.start = piece.start;
        span.end = std::min(item.end, MomentOf(lastDay, kLastSecondOfDay));
        span.startSeconds = static_cast<int32_t>(span.start % kSecondsPerDay);
        span.endSeconds = static_cast<int32_t>(span.end % kSecondsPerDay);
        ArrayAppend(item.appt->segments, {span, piece.lane, piece.laneCount});
    }
}

void PackDisplayedDays(LaneWork& work, int32_t first, int32_t last) {
    DaySweep sweep;
    for (int32_t day = first; day <= last && sweep.budget > 0;) {
        PackDay(work, sweep, day);
        RaiseUserLanes(work);
        const int32_t lastAlike = LastDayAlike(sweep, work.items, day, last);
        StoreSegments(work, day, lastAlike);
        day = lastAlike + 1;
    }
}

// The drawing order and the height of the all-day band go by first lanes, wherever those lie.
void PackOtherFirstDays(LaneWork& work, int32_t firstDisplayed, int32_t lastDisplayed) {
    DaySweep sweep;
    for (int32_t place = 0; place < work.items.byStart.count && sweep.budget > 0; ++place) {
        const LaneItem& item = work.items.all[work.items.byStart[place]];
        const int32_t day = DayOf(item.start);
        const bool packed = place < sweep.admitted || (day >= firstDisplayed && day <= lastDisplayed);
        if (!packed && (item.shown || item.inAllDayBand)) PackDay(work, sweep, day);
    }
}

void Pack(LaneWork& work) {
    const ShownAppointments& shown = work.area.layout.shown;
    if (shown.kind == ViewKind::UserRows || shown.kind == ViewKind::MonthRows) return PackWhole(work);
    PackDisplayedDays(work, DayOf(shown.range.start), DayOf(shown.range.end));
    PackOtherFirstDays(work, DayOf(shown.range.start), DayOf(shown.range.end));
}

// ---- The results ----

void StoreFirstLanes(LaneWork& work) {
    int32_t& allDayRows = work.area.layout.shown.allDayRows = 0;
    for (const LaneItem& item : work.items.all) {
        if (item.firstLane > 1) item.appt->firstLane = item.firstLane;
        if (item.inAllDayBand) allDayRows = std::max(allDayRows, item.firstLane);
    }
}

void StoreUserLanes(LaneWork& work) {
    for (AreaUser& user : work.area.users.all) user.laneCount = 0;
    if (!ViewHasUsers(work.area.view.kind)) return;
    for (int32_t index = 0; index < work.userLanes.count; ++index) {
        if (AreaUser* user = UserFind(work.area, work.items.userIds[index])) user->laneCount = work.userLanes[index];
    }
}

// By first lane, then by start, then in list order.
void StoreDrawIndex(LaneWork& work) {
    using Entry = std::pair<int32_t, Appointment*>;
    DynArray<Entry> entries;
    for (const int32_t index : work.items.byStart) {
        const LaneItem& item = work.items.all[index];
        if (item.shown) ArrayAppend(entries, {item.firstLane, item.appt});
    }
    std::ranges::stable_sort(entries, {}, &Entry::first);
    ArrayAlloc(work.area.layout.drawIndex, entries.count);
    std::ranges::transform(entries, work.area.layout.drawIndex.begin(), &Entry::second);
}

void AssignLanes(CalendarArea& area) {
    LaneWork work{area, LaneItemsGather(area)};
    work.packer = LanePackerMake(work.items.userIds.count * kTracksPerUser, area.groups.count);
    ArrayAlloc(work.userLanes, work.items.userIds.count);
    if (ViewHasLanes(area.view.kind)) Pack(work);
    StoreFirstLanes(work);
    StoreUserLanes(work);
    StoreDrawIndex(work);
}

}  // namespace

void LayoutAssignLanes(CalendarArea& area) {
    ShownAppointments& shown = area.layout.shown;
    const DateTimeSpan range = LayoutDisplayedRange(area);
    if (!area.marks.relayout && !area.marks.indexDirty && shown.kind == area.view.kind && shown.range == range) return;
    shown.kind = area.view.kind;
    shown.range = range;
    ViewCollectShown(area);
    AssignLanes(area);
    ViewCollectShownByUser(area);
    area.marks.relayout = area.marks.indexDirty = false;
}

const AppointmentSegment* SegmentOnDate(const DynArray<AppointmentSegment>& segments, CalDate date) {
    const int32_t day = DayOf(DateToSeconds(date, 0));
    const AppointmentSegment* found = std::ranges::partition_point(
        segments, [day](const AppointmentSegment& segment) { return DayOf(segment.span.end) < day; });
    return found != segments.end() && DayOf(found->span.start) <= day ? found : nullptr;
}

}  // namespace velto
