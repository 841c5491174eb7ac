// The texts that views write about days and times.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// By the slot's pattern, else the pattern for times of day, else the host's format.
UString ViewFormatTimeOfDay(const CalendarArea& area, int32_t seconds, FormatSlot slot = FormatSlot::TimeOfDay);
// By the slot's pattern; empty without one.
UString ViewFormatDate(const CalendarArea& area, CalDate date, FormatSlot slot, int32_t seconds = 0);
// By the slot's pattern, else the host's format.
UString ViewFormatDay(const CalendarArea& area, CalDate date, FormatSlot slot);

// The time of day that the clocks of another zone show.
inline int32_t TimeOfDayInZone(int32_t seconds, int32_t zoneOffset) {
    return static_cast<int32_t>(FloorModulo(int64_t{seconds} + zoneOffset, kSecondsPerDay));
}

// Once a pass, before any day header is drawn.
void ViewMeasureDayHeaderFormats(CalendarArea& area);
// `marked` may be null.
void ViewDrawDayHeader(const CalendarArea& area, DrawContext& context, CalDate date, const RectF& rect,
                       const MarkedDay* marked);

}  // namespace velto
