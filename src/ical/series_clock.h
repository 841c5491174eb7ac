// The time of day of a series from a zone whose clocks change on other days than the area's.
//
// A series keeps one time of day on the area's clock, whereas its file keeps one on the clock of its own zone: in the
// weeks between the two zones' changes of clocks, its instances fall an hour earlier or later on the area's clock. The
// series takes the time that most of its instances have there, and where a series ends and only a few have another
// time, those are shown apart, each at its own time.
#pragma once

#include <vector>

#include "ical/zones/conversion.h"
#include "model/recurrence_rule.h"

namespace velto {

// An instance at another time than its series: where the series would show it, and where it is. On the area's clock.
struct InstanceApart {
    WideTime inSeries = 0;
    WideTime own = 0;
};

struct SeriesClock {
    int64_t moved = 0;  // seconds by which the series moves onto the time that most of its instances have
    std::vector<InstanceApart> apart;
};

// `rule` and `first` are the series as its first instance places it on the area's clock, `startGap` by how much that
// clock is ahead of the file's at the first instance.
SeriesClock SeriesClockOf(const RecurrenceRule& rule, const DateTimeSpan& first, const TimeZone& fileZone,
                          const TimeZone& areaZone, int64_t startGap);

// The starts of the repetitions of a series that steps by days or longer, from `from` up to before `to` on its clock,
// without its exceptions: the earliest `most`, ascending. They are those of listing its repetitions, at less cost.
// `first` is the first instance, which is not among them.
DynArray<Timestamp> SeriesStartsBetween(const RecurrenceRule& rule, const DateTimeSpan& first, WideTime from,
                                        WideTime to, int32_t most);

}  // namespace velto
