// Finding a zone by any of its names. Names are compared exactly.
#pragma once

#include <optional>

#include "ical/zones/zone_table.h"

namespace velto {

inline constexpr TimeZone kUtcZone;

// No name of the tables is longer, so a longer text is known only by the rule of Berlin's display names.
inline constexpr size_t kTzLongestName = 64;

// For a name from outside: "UTC", a catalogue name, an IANA name of a fixed offset, a Windows key, an alias, another
// IANA name of a catalogue zone, or a zone split from one since the catalogue was made. Nothing for any other. The
// zone has the name that an area keeps and a file is written with: a Windows key or an alias gives the catalogue's
// name, an IANA name stays as it is.
std::optional<TimeZone> TzValidateZoneName(TextView name);

// For a name that validation has given; UTC for the empty one.
TimeZone TzZoneOf(TextView validName);

// Any other text stays as it is.
TextView TzWindowsKeyToOlson(TextView name);

}  // namespace velto
