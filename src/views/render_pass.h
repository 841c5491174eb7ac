// The one road from a calendar area to pixels or SVG.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Brings series, lanes and layout up to date and draws the view. Re-entrant: reports a pending scroll.
void ViewRenderArea(CalendarArea& area, DrawContext& context);

}  // namespace velto
