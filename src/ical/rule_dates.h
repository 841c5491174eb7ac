// Rules whose days entries cannot name directly, as yearly dates.
//
// A day of a monthly series is one day of a month, and a day of a yearly series is chosen by entries that name a day
// of the year and, beside it, may require a weekday. So what an RRULE chooses in each month or year, worked out as the
// RFC says, can often be named by dates of the year: Friday the 13th is the 13th of each month on a Friday, and a
// monthly 31st that falls a day later in the area's zone is the 1st of each month that follows one of 31 days.
#pragma once

#include <optional>

#include "ical/rule_value.h"

namespace velto {

// Entries of days of the year, which may leave out some of the days that the rule chooses.
struct RuleDates {
    DynArray<int32_t> entries;
    bool leavesDaysOut = false;
};

// `fileStart` is the first day of the series in the zone in which it is written, and `dayShift` by how many days the
// area's zone moves its instances. Days that are not the same date in every year, such as the day after 29 February,
// are left out. Nothing when no day is left, or when the days would need different weekdays, as "the last working day"
// would, which an RRULE could not give again.
std::optional<RuleDates> RuleDatesOfMonths(const RuleParts& parts, CalDate fileStart, int64_t dayShift);
std::optional<RuleDates> RuleDatesOfDays(const RuleParts& parts, CalDate fileStart, int64_t dayShift);
std::optional<RuleDates> RuleDatesOfYears(const RuleParts& parts, CalDate fileStart, int64_t dayShift);

// The day numbers of the rule's first instances, at most `most` of them up to the end of `lastYear`, in the file's
// zone; an UNTIL is taken as a day of that zone.
DynArray<int32_t> RuleDays(const RuleParts& parts, CalDate fileStart, int32_t lastYear, int32_t most);

}  // namespace velto
