// The built-in time zones. Each has one standard offset for all years, and the rules that it follows today.
#pragma once

#include <span>

#include "core/ustring.h"

namespace velto {

// The clock by which a rule gives its time of day. The wall clock still shows the time before the change.
enum class TzClock : int8_t { Wall, Standard, Utc };

constexpr int16_t kNoEnd = INT16_MAX;
constexpr int8_t kLastWeek = INT8_MAX;  // as a day: the first of the month's last seven

// One change of the clocks in each of a range of years.
struct TzRuleLine {
    int16_t firstYear;
    int16_t lastYear;
    int8_t month;
    int8_t day;
    int8_t weekday;  // the first such on or after the day, 1 Monday to 7 Sunday; 0 for the day itself
    int32_t time;    // seconds since midnight
    TzClock clock;
    int16_t save;  // seconds added to the standard offset from then on
};

// The default is UTC, whose name is empty.
struct TimeZone {
    TextView name{};
    int32_t standardOffset = 0;  // seconds east of UTC
    std::span<const TzRuleLine> rules{};
};

// Sorted by name, with an underscore counting as a space.
std::span<const TimeZone> TzZoneCatalogue();

}  // namespace velto
