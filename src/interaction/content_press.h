// A press among the appointments: in the content or the all-day band.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// Re-entrant. Selects, drags, and ends with a click event for the place of the release. What is drawn by a
// press `inBand` is all-day.
void InputMouseDownContent(CalendarArea& area, const Press& press, bool inBand);

inline AreaEvent ClickEvent(const CalendarArea& area, AreaEvent single, AreaEvent twice) {
    return area.input.clickKind == ClickKind::Double ? twice : single;
}

}  // namespace velto
