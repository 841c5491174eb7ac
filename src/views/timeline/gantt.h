// The Gantt chart: a row for each task of the tree.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// From the top down, as the next pass will show them. Only for an area whose view is the chart.
DynArray<int32_t> GanttRowKeys(CalendarArea& area);

void GanttDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
