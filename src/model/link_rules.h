// What a link asks of its successor, on timestamps alone, so that a replay of the moves can share it.
#pragma once

#include <algorithm>

#include "core/numbers.h"
#include "model/links.h"

namespace velto {

// A milestone ends where it starts.
inline Timestamp ScheduledEnd(Timestamp start, Timestamp end, bool milestone) {
    return milestone ? start : end;
}

inline bool LinkHoldsBackStart(LinkType type) {
    return type == LinkType::FinishToStart || type == LinkType::StartToStart;
}

// The moment before which the link does not let its successor start, or end.
inline Timestamp LinkMoment(LinkType type, Timestamp predecessorStart, Timestamp predecessorEnd) {
    const bool fromFinish = type == LinkType::FinishToStart || type == LinkType::FinishToFinish;
    return fromFinish ? predecessorEnd : predecessorStart;
}

// An all-day task can only start at midnight.
inline int64_t FirstPossibleStart(bool allDay, int64_t moment) {
    return allDay ? CeilDivide(moment, kSecondsPerDay) * kSecondsPerDay : moment;
}

// How far the successor has to move for the link to hold, within the span of timestamps; 0 when it holds.
inline int64_t LinkShift(LinkType type, Timestamp moment, Timestamp start, Timestamp end, bool allDay) {
    const int64_t early = moment - int64_t{LinkHoldsBackStart(type) ? start : end};
    if (early <= 0) return 0;
    const int64_t shift = FirstPossibleStart(allDay, start + early) - start;
    return std::min<int64_t>(shift, kLastTimestamp - std::max(start, end));
}

}  // namespace velto
