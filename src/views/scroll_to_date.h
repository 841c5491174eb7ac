// Bringing a day to the left edge of the views that scroll through their days.
#pragma once

#include "model/area.h"

namespace velto {

// By the last layout. A date that is not set stands for the first day.
ResultCode ScrollToDate(CalendarArea& area, CalDate date);

}  // namespace velto
