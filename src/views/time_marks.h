// The marks that tie a view to the clock: the current time, and the times beside a dragged appointment.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// The minute that the time marker stands at: its own time, or now.
Timestamp CurrentTimeMarked(const AreaOptions& options);
// Also records where the line and its handle lie.
void ViewDrawCurrentTime(CalendarArea& area, DrawContext& context);
void TimelineDrawCurrentTimeLabel(const CalendarArea& area, DrawContext& context);

// After the appointment has been drawn for the user; nothing unless it is being dragged.
void ViewDrawDragTimeLabels(const CalendarArea& area, DrawContext& context, Appointment& appt, int32_t zoneOffset,
                            int32_t userId);

}  // namespace velto
