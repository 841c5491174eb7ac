// Marked days and highlighted hours.
#pragma once

#include <optional>

#include "core/date.h"
#include "core/ustring.h"
#include "render/color.h"

namespace velto {

struct CalendarArea;

struct MarkedDay {
    int32_t id = 0;
    CalDate date{};
    std::optional<Color16> fill{};
    std::optional<Color16> headerText{};
    std::optional<Color16> headerFill{};
    UString text{};
    int32_t styleId = 0;  // the date picker's font style
};

struct TimeHighlight {
    int32_t id = 0;
    int32_t start = 0;  // seconds of the day
    int32_t end = 0;
    CalDate date{};                 // every day when not set
    std::optional<Color16> fill{};  // else the area's colour for highlights
    Color16 textColor{};
    int32_t styleId = 0;
    UString text{};
};

// A date has at most one mark.
const MarkedDay* MarkedDayFind(const CalendarArea& area, CalDate date);
// A new one has the next id and no colours. Null when the list cannot grow.
MarkedDay* MarkedDayFindOrAdd(CalendarArea& area, CalDate date);

// User 0 stands for the area. These answer null when there is no such user.
DynArray<TimeHighlight>* TimeRangeListOf(CalendarArea& area, int32_t userId);
// Gives it the next id.
TimeHighlight* TimeRangeAdd(CalendarArea& area, int32_t userId, TimeHighlight highlight);

inline bool TimeHighlightAppliesOn(const TimeHighlight& highlight, CalDate date) {
    return !DateIsSet(highlight.date) || highlight.date == date;
}

}  // namespace velto
