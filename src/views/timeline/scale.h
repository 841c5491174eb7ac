// The scale of the timelines: how much time a pixel holds, and the rows of periods in the header.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Sets the seconds per pixel and the limit of the horizontal scroll offset, by the content of the last layout.
void TimelineComputeScale(CalendarArea& area);

// Computes the scale, then scrolls the moment to an x of the content, or as near to it as the scroll range lets it
// come. So a zoom keeps in sight what was, and areas of different widths show the same time.
void TimelineScrollMomentTo(CalendarArea& area, Timestamp moment, float x);

// Computes the scale, and draws the header, the grid and the current time. Changes the clip.
void TimelineDrawScale(CalendarArea& area, DrawContext& context);

}  // namespace velto
