// Dates and times of day as the views write them.
#include "views/labels.h"

#include "core/host_bridge.h"

namespace velto {

// Writes days and times by the area's pattern for a slot; the two callers of ViewFormatDate turn
// to the host's formats before calling it, as it has no fallback itself.
UString ViewFormatTimeOfDay(const CalendarArea& area, int32_t seconds, FormatSlot slot) {
    if (AreaGetFormat(area, slot).empty()) slot = FormatSlot::TimeOfDay;
    if (AreaGetFormat(area, slot).empty()) return HostFormatTime(seconds, area.texts.hostTimeFormat);
    // Date parts in the pattern, if it has some, come from the base date.
    return ViewFormatDate(area, area.view.baseDate, slot, seconds);
}

UString ViewFormatDate(const CalendarArea& area, CalDate date, FormatSlot slot, int32_t seconds) {
    return DateFormat(date, seconds, area.texts.names, AreaGetFormat(area, slot));
}

UString ViewFormatDay(const CalendarArea& area, CalDate date, FormatSlot slot) {
    if (AreaGetFormat(area, slot).empty()) return HostFormatDate(date, area.texts.hostDateFormat);
    return ViewFormatDate(area, date, slot);
}

}  // namespace velto
