// What must hold of a calendar area whenever no call of the plug-in is running.
#pragma once

#include "model/area.h"

namespace velto::fuzz {

void RequireSoundArea(CalendarArea& area);

}  // namespace velto::fuzz
