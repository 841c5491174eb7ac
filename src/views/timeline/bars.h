// The bars of the timelines. Drawing one records its shape for hit tests and links, and changes the clip.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Half the width of a milestone's diamond.
constexpr float kMilestoneRadius = 6;

// In the appointment's lane of the row.
void UserRowsDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, const RectF& row, int32_t userId);

// The task's bar or diamond, that of its second span, and its users.
void GanttDrawTask(CalendarArea& area, DrawContext& context, Appointment& task, const RectF& row);

}  // namespace velto
