// The time ruler beside a time grid, or in front of a user's column.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Shows the layout's labels at the times of a zone that is `zoneOffset` seconds ahead. Changes the clip.
void TimeGridDrawRuler(const CalendarArea& area, DrawContext& context, const RectF& rect, int32_t zoneOffset);

}  // namespace velto
