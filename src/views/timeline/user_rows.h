// The timeline with a row for each user.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// The pixels of the rows above that of the user at a position, or above where it would be if the user were shown.
// Nothing while it is folded away.
std::optional<int32_t> UserRowTop(const CalendarArea& area, int32_t position);

void UserRowsDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
