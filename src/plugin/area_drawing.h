// The host's events that draw, print or move a calendar area.
#pragma once

#include "core/host_records.h"

namespace velto {

struct CalendarArea;

// Both are re-entrant: they report a pending scroll.
void ViewDrawOnHostEvent(CalendarArea& area, const HostParams& call);
void ViewPrintOnHostEvent(CalendarArea& area, const HostParams& call);

void ViewSetAreaRect(CalendarArea& area, const HostParams& call);

}  // namespace velto
