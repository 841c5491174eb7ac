// The host's input events for a calendar area. All may run the callback method.
#pragma once

#include "model/area.h"

namespace velto {

void InputMouseDown(CalendarArea& area, const HostParams& call);
void InputMouseUp(CalendarArea& area, const HostParams& call);
void InputSetCursor(CalendarArea& area, const HostParams& call);
void InputWheel(CalendarArea& area, const HostParams& call);
void InputDrop(CalendarArea& area, const HostParams& call);

void InputKey(CalendarArea& area, const HostParams& call);
void InputEditMenu(CalendarArea& area, const HostParams& call);

// The scroll bars are windows of their own, which the host does not hide with the area.
void InputPageChange(CalendarArea& area, const HostParams& call);
void InputSetScrollBarsAllowed(CalendarArea& area, const HostParams& call);

}  // namespace velto
