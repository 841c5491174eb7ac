// The value of an RRULE line, part by part. rule_entries.h relates the parts to a series' rule.
#pragma once

#include "core/result_code.h"
#include "ical/zones/zone_table.h"
#include "model/recurrence_rule.h"

namespace velto {

struct RuleWeekday {
    int32_t weekday = 0;  // 1 Monday to 7 Sunday
    int32_t ordinal = 0;  // 0 for each

    bool operator==(const RuleWeekday&) const = default;
};

// A negative number counts from the end.
struct RuleParts {
    Frequency frequency = Frequency::None;
    int32_t interval = 1;
    int32_t count = 0;
    CalDate until{};          // in the area's zone
    std::string untilText{};  // as read: the last moment at which an instance may start
    DynArray<RuleWeekday> weekdays{};
    DynArray<int32_t> monthDays{};
    DynArray<int32_t> yearDays{};
    DynArray<int32_t> months{};
    DynArray<int32_t> weeks{};
    DynArray<int32_t> setPositions{};
    // Our own files: the entries of a series, which they give beside its RRULE where no lists name them.
    DynArray<int32_t> writtenEntries{};
};

// Both leave out the items that lie outside their range; reading also skips the parts that it does not know.
ResultCode RRuleParse(std::string_view value, const TimeZone& areaZone, RuleParts& parts);
void RRuleWrite(ByteArray& out, const RuleParts& parts, const TimeZone& areaZone, bool allDay);

}  // namespace velto
