// Finding a zone by any of its names. Names are compared exactly.
#pragma once

#include "ical/zones/zone_table.h"

namespace velto {

inline constexpr TimeZone kUtcZone;

// For a name from outside: "UTC", a catalogue name, an IANA name of a fixed offset, a Windows key, an alias, or a
// zone split from one of the catalogue since it was made. Null for any other.
const TimeZone* TzValidateZoneName(TextView name);

// For a name that validation has given; UTC for the empty one.
const TimeZone& TzZoneOf(TextView validName);

// Any other text stays as it is.
TextView TzWindowsKeyToOlson(TextView name);

}  // namespace velto
