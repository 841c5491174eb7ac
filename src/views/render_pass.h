// The one road from a calendar area to pixels or SVG.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Brings series, lanes and layout up to date and draws the view. The callback method never runs during a pass.
void ViewRenderArea(CalendarArea& area, DrawContext& context);

// A pass for a printer or a picture: over the rectangle, without scroll bars. An area on a form is afterwards as
// its window shows it. Any area is marked for redrawing.
void ViewRenderOffscreen(CalendarArea& area, DrawContext& context, const RectF& rect);

// Re-entrant: sends the Scrolled event, if one is due. The last thing to do after a pass.
void ViewReportScroll(CalendarArea& area);

}  // namespace velto
