// Scrolling while an appointment is dragged beyond the content.
#pragma once

#include "model/area.h"

namespace velto {

// One pass, with the pointer in the zone. Answers the seconds by which the view has moved on, which the last
// pass does not show yet; nothing when the pass does not count as scrolled.
std::optional<int64_t> DragAutoScroll(CalendarArea& area, HitZone zone);

}  // namespace velto
