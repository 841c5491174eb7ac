// The commands about an area's callback method and the events that it hears.
#include "commands/events.h"

#include "core/host_bridge.h"
#include "model/area.h"

namespace velto {

// An empty name silences the area, which still remembers the name that it had.
void CmdSetCallbackMethod(CalendarArea& area, const UString& name) {
    AreaCallback& callback = area.callback;
    callback.method = name.empty() ? 0 : HostGetMethodNumber(name);
    if (!name.empty()) callback.methodName = callback.method != 0 ? name : UString();
}

UString CmdGetCallbackMethod(CalendarArea& area) {
    return area.callback.methodName;
}

void CmdEnableEvent(CalendarArea& area, AreaEvent event, bool on) {
    if (AreaEventExists(event)) area.callback.enabled[ToNumber(event) - 1] = on;
}

bool CmdIsEventEnabled(CalendarArea& area, AreaEvent event) {
    return AreaEventIsEnabled(area, event);
}

void CmdSuppressEvent(CalendarArea& area, AreaEvent event) {
    DynArray<AreaEvent>& suppressed = area.callback.suppressed;
    if (AreaEventExists(event) && !ArrayContains(suppressed, event)) ArrayAppend(suppressed, event);
}

int32_t CmdGetEventOccurrence(CalendarArea& area) {
    return area.callback.occurrence;
}

void CmdGetEventOldValues(CalendarArea& area, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                          int32_t& endTime, int32_t& allDay, HostVariable& userIds) {
    const PreviousValues& previous = area.callback.previous;
    SpanToParams(previous.span, startDate, startTime, endDate, endTime);
    allDay = previous.allDay;
    HostArrayStoreNumbers(userIds, previous.userIds);
}

}  // namespace velto
