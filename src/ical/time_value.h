// Dates, times and durations as iCalendar writes them.
#pragma once

#include <optional>

#include "core/result_code.h"
#include "ical/zones/conversion.h"

namespace velto {

// The last that four digits of a year can tell.
constexpr CalDate kICalLastDate{31, 12, 9999};

// What a file says of a time beyond its digits. A date, or a time of day with neither TZID nor Z, is read in the
// area's zone, but beside a time of another zone it stands for that wall time there.
enum class TimeKind : uint8_t { Zoned, WallTime, Date };

// A time as a file gives it.
struct ZonedTime {
    WideTime time = 0;
    TimeZone zone;
    TimeKind kind = TimeKind::Zoned;
};

inline WideTime ZonedTimeIn(const ZonedTime& zoned, const TimeZone& zone) {
    return TzConvertTimeAsRead(zoned.zone, zone, zoned.time);
}

// The zone that a TZID parameter names: one of the catalogue, or an offset such as GMT-0500.
std::optional<TimeZone> ICalParseZone(std::string_view id);

// YYYYMMDD, which lies in the area's zone; then THHMMSS for a time in the line's zone; then Z for one in UTC.
// The line's zone is nothing when it is unknown.
ResultCode ICalParseDateTime(std::string_view text, const TimeZone& areaZone, const std::optional<TimeZone>& lineZone,
                             ZonedTime& parsed);

// Whether a date-time is a date alone, without THHMMSS.
bool ICalIsDate(std::string_view text);

// In seconds, whatever its sign; 0 for what is no duration.
int64_t ICalParseDuration(std::string_view text);

// These stop at the first and last moment that can be written.
void ICalFormatDate(ByteArray& out, WideTime time);
void ICalFormatDateTime(ByteArray& out, WideTime time);
void ICalFormatUtc(ByteArray& out, WideTime utc);

}  // namespace velto
