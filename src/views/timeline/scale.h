// The scale of the timelines: how much time a pixel holds, and the rows of periods in the header.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Sets the seconds per pixel and the limit of the horizontal scroll offset, by the content of the last layout.
void TimelineComputeScale(CalendarArea& area);

// Computes the scale, and draws the header, the grid and the current time. Changes the clip.
void TimelineDrawScale(CalendarArea& area, DrawContext& context);

}  // namespace velto
