// Moving a time from one zone into another.
#pragma once

#include "ical/zones/wide_time.h"
#include "ical/zones/zone_table.h"

namespace velto {

// The hour that the clocks skip counts as daylight time. The hour that they repeat counts as standard time,
// apart from its very first second.
WideTime TzLocalToUtc(const TimeZone& zone, WideTime local);
WideTime TzUtcToLocal(const TimeZone& zone, WideTime utc);

// Leaves a time within one zone as it is, even one that the clocks skip.
WideTime TzConvertTime(const TimeZone& from, const TimeZone& to, WideTime time);

}  // namespace velto
