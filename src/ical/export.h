// Writing a calendar as an iCalendar file.
#pragma once

#include <string_view>

#include "core/array.h"

namespace velto {

struct CalendarArea;

// What stands between the vendor and the version in the PRODID of our files.
constexpr std::string_view kICalProductName = " Velto ";

// An RRULE combines every item of one list with every item of the next, where a series takes a day that any one of
// its entries names, so that some series have no RRULE that names their days. Our files then carry the entries
// themselves beside it, as the numbers that hosts see, separated by commas; other programs pass over the property.
constexpr std::string_view kICalEntriesProperty = "X-VELTO-RECURRENCE-DAYS";

// UTF-8, unfolded. A series is written as its master with its rule, and no two events share a UID in the file.
// The area must have a time zone.
ByteArray ICalExport(const CalendarArea& area, int32_t calendarId);

}  // namespace velto
