// Scrolling while an appointment is dragged beyond the content.
#pragma once

#include "model/area.h"

namespace velto {

// One pass, with the pointer in the zone. Tells whether the pass counts as scrolled: at the timeline's end it
// does, so that the drag goes on being reported while the pointer is held there.
bool DragAutoScroll(CalendarArea& area, HitZone zone);

}  // namespace velto
