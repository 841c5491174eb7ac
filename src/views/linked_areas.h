// The areas that show the days that another area shows.
#pragma once

#include "model/area.h"

namespace velto {

// Gives the areas that follow this one its dates, zoom and side-table width, and the moment at the left edge of its
// timeline. A follower keeps a scale of its own, which its own width gives, so it follows by time and not by pixels;
// it is laid out at once for that, and what it answers before its next draw holds already. One whose days change by
// it is marked for a reload (see AreaReloadFollowers); this calls nothing of the host, so it may run anywhere.
void AreaSyncLinked(const CalendarArea& area);

}  // namespace velto
