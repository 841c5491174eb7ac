// Moving a time from one zone into another.
#pragma once

#include "ical/zones/wide_time.h"
#include "ical/zones/zone_table.h"

namespace velto {

// The daylight saving of one year, with its bounds in UTC. South of the equator it ends before it starts.
struct TimeZoneRules {
    WideTime start = 0;
    WideTime end = 0;
    int32_t save = 0;

    bool operator==(const TimeZoneRules&) const = default;
};

TimeZoneRules TzLoadZoneRules(const TimeZone& zone, int32_t year);
// The same, from the rules of the last zones and years asked for where it is one of them.
TimeZoneRules TzRulesOfYear(const TimeZone& zone, int32_t year);

// The hour that the clocks skip counts as daylight time. The hour that they repeat counts as standard time,
// apart from its very first second.
WideTime TzLocalToUtc(const TimeZone& zone, WideTime local);
WideTime TzUtcToLocal(const TimeZone& zone, WideTime utc);

// As files are read elsewhere: a time in the hour that the clocks skip or repeat has the offset from before the
// change, so that a skipped 02:30 names the instant at which the clocks show 03:30, and a repeated one the first of
// its two instants. Any other time is as above.
WideTime TzLocalToUtcAsRead(const TimeZone& zone, WideTime local);
// The time that the clocks show at that instant: later than `local` in the hour that they skip, else `local` itself.
WideTime TzLocalTimeAsRead(const TimeZone& zone, WideTime local);

// Leaves a time within one zone as it is, even one that the clocks skip.
WideTime TzConvertTime(const TimeZone& from, const TimeZone& to, WideTime time);
// The same for a time that a file gives, which is read as other programs read it.
WideTime TzConvertTimeAsRead(const TimeZone& from, const TimeZone& to, WideTime time);

}  // namespace velto
