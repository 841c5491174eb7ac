// Between the lists of an RRULE and the entries of a series.
//
// A day belongs to a series when any one entry matches it, whereas an RRULE combines every item of one list with
// every item of the next. So a yearly series with a different weekday in each of its months has no RRULE. It is
// written with weekdays and months in step, and only our own files are read that way.
#pragma once

#include <optional>

#include "ical/rule_value.h"

namespace velto {

// The series starts on `start`, in the zone in which it is written.
RuleParts RuleToParts(const RecurrenceRule& rule, CalDate start);

// Whether our own files read the RRULE of these entries back as them: some series have no RRULE for theirs.
bool ListsHoldEntries(const RecurrenceRule& rule, CalDate start);

// A start that falls on another day in the area's zone than in the file's takes the days of its series along:
// `dayShift` is by how many days. Rules that count weeks, months or years cannot always follow, since a day may cross
// into the next.
struct RuleOrigin {
    CalDate start;  // in the area's zone
    int64_t dayShift = 0;
    bool ownFile = false;
    int32_t startSeconds = 0;  // the start's time of day on the area's clock, which the series' exceptions take
};

// A series that shows the rule's days, with exceptions for those that its entries add where they cannot name the
// rule's days alone. Our own files are read as they were written, and where the area's zone moves their start to
// another day, show the days of the file's zone moved as far.
RecurrenceRule RuleFromParts(const RuleParts& parts, const RuleOrigin& origin);

// Where the file leaves out the first instances of a series, or they lie before 1970, the series starts at the first
// instance that is left: on or after `firstDay`, and on no day of `leftOut` (ascending), which are days on the area's
// clock. Nothing when no instance is left.
struct LaterStart {
    RecurrenceRule rule;
    CalDate start;
};
std::optional<LaterStart> RuleFromLaterDay(const RuleParts& parts, const RuleOrigin& origin, int32_t firstDay,
                                           const DynArray<int32_t>& leftOut);

}  // namespace velto
