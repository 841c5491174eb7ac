// Dates and times as text, by %-patterns.
#pragma once

#include "core/date.h"
#include "core/ustring.h"

namespace velto {

struct DateNames {
    UStringList months;    // January first
    UStringList weekdays;  // Monday first
};

DateNames DateEnglishNames();

// Empty for a date that is not set. The codes:
//   %A %a %c  weekday: whole, 3 letters, 2 letters     %B %b  month name: whole, 3 letters
//   %d %n     day: plain, 2 digits                     %m %N  month number: plain, 2 digits
//   %Y %y     year: whole, 2 digits                    %W %q  ISO week, quarter
//   %H %I     hour: of 24, of 12                       %M %S  minutes, seconds, 2 digits each
//   %p        AM or PM                                 %%     a percent sign
// Any other code is dropped.
UString DateFormat(CalDate date, int32_t secondsOfDay, const DateNames& names, TextView pattern);

}  // namespace velto
