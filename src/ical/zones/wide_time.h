// Moments that may lie outside the range of a Timestamp, as those of a file or of another zone can.
#pragma once

#include "core/date.h"
#include "core/numbers.h"

namespace velto {

// Seconds since 1970-01-01 00:00, negative before it.
using WideTime = int64_t;

inline WideTime WideTimeOf(CalDate date, int64_t secondsOfDay = 0) {
    return int64_t{DateToDayNumber(date)} * kSecondsPerDay + secondsOfDay;
}

inline int64_t WideTimeDayNumber(WideTime time) {
    return FloorDivide(time, kSecondsPerDay);
}

inline DateTime WideTimeSplit(WideTime time) {
    return {DateFromDayNumber(WideTimeDayNumber(time)), static_cast<int32_t>(FloorModulo(time, kSecondsPerDay))};
}

}  // namespace velto
