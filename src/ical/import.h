// Reading an iCalendar file into a calendar.
#pragma once

#include <string_view>

#include "core/result_code.h"

namespace velto {

struct CalendarArea;

// Adds an appointment for each event, or none when the file has a fault. The area must have a time zone.
ResultCode ICalImport(CalendarArea& area, int32_t calendarId, std::string_view utf8);

}  // namespace velto
