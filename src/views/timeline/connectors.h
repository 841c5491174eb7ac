// Drawing the links between tasks. Drawing changes the clip.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// After the bars. A link keeps its connector for hit tests until the next call.
void GanttDrawLinks(CalendarArea& area, DrawContext& context);

// The link that is being dragged, if there is one.
void LinkDrawPreview(const CalendarArea& area, DrawContext& context);

// Releasing Control sends no event, so a pass is the first to notice.
void LinkDisarmWithoutControl(CalendarArea& area);

}  // namespace velto
