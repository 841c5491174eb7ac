// Which days of a month the entries of a monthly or a yearly rule choose.
#pragma once

#include "model/recurrence_rule.h"

namespace velto {

// Bit n stands for day n of the month.
using MonthDays = uint32_t;

// A month is given by its first day. Fields outside their ranges choose nothing.
MonthDays MonthlyEntryDays(const MonthlyEntry& entry, CalDate month);
// What the entry leaves open, the day of a month or the weekday of a week, is that of the series' start.
MonthDays YearlyEntryDays(const YearlyEntry& entry, CalDate month, CalDate seriesStart);

// Empty when the month has no such day.
MonthDays MonthDayIfExists(CalDate month, int32_t day);

}  // namespace velto
