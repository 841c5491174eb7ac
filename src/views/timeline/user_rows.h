// The timeline with a row for each user.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

void UserRowsDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
