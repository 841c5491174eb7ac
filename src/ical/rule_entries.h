// Between the lists of an RRULE and the entries of a series.
//
// A day belongs to a series when any one entry matches it, whereas an RRULE combines every item of one list with
// every item of the next. So a yearly series with a different weekday in each of its months has no RRULE. It is
// written with weekdays and months in step, and only our own files are read that way.
#pragma once

#include "ical/rule_value.h"

namespace velto {

// The series starts on `start`, in the zone in which it is written.
RuleParts RuleToParts(const RecurrenceRule& rule, CalDate start);

// A start that falls on another day in the area's zone than in the file's takes the days of its series along:
// `dayShift` is by how many days. Rules that count weeks, months or years cannot always follow, since a day may cross
// into the next.
struct RuleOrigin {
    CalDate start;  // in the area's zone
    int64_t dayShift = 0;
    bool ownFile = false;
};

// Leaves out what entries cannot hold. The days of a yearly rule are not shifted.
RecurrenceRule RuleFromParts(RuleParts parts, const RuleOrigin& origin);

}  // namespace velto
