// A series that shows exactly the days of a rule that no series holds.
//
// Entries cannot name every choice of an RRULE: "the last working day of the month" is the last day of some months and
// the Friday before it in others. Such days are still shown whole: by the closest series whose entries name them all,
// which Velto and other programs read alike, with the days that it adds left out as exceptions.
#pragma once

#include <vector>

#include "model/recurrence_rule.h"

namespace velto {

struct DaysToShow {
    std::vector<int32_t> days;  // day numbers on the area's clock, ascending and distinct; the first is the start
    bool toTheEnd = false;      // they go on to where dates end, so the series has no end of its own
    bool startOfRule = false;   // the rule gives the start too, as other programs then show it
};

// The last day on which a series can show an instance.
int32_t LastDayOfSeries();

// `nearest` is kept as it is where it shows exactly the days, and its entries name the start where the rule gives it;
// it is tried first among the series that may. The exceptions are at `startSeconds` of their days. Without any day
// after the start, the series is its start alone, without entries.
RecurrenceRule RuleShowingDays(const RecurrenceRule& nearest, const DaysToShow& days, int32_t startSeconds);

}  // namespace velto
