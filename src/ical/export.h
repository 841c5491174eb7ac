// Writing a calendar as an iCalendar file.
#pragma once

#include <string_view>

#include "core/array.h"

namespace velto {

struct CalendarArea;

// What stands between the vendor and the version in the PRODID of our files.
constexpr std::string_view kICalProductName = " Velto ";

// UTF-8, unfolded. A series is written as its master with its rule, and no two events share a UID in the file.
// The area must have a time zone.
ByteArray ICalExport(const CalendarArea& area, int32_t calendarId);

}  // namespace velto
