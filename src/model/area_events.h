// Telling the host: events for an area's callback method, and requests to redraw.
//
// The method can run any command. Across these calls hold ids, never pointers or positions in a list.
// The area's own record stays valid even when the method frees it; it then sends nothing more.
#pragma once

#include <bitset>

#include "core/result_code.h"
#include "model/appointment.h"

namespace velto {

enum class AreaEvent : int32_t {
    Reload = 1,
    Moved = 2,
    Resized = 3,
    Created = 4,
    Deleting = 5,
    AppointmentDoubleClick = 6,
    AppointmentClick = 7,
    DoubleClick = 8,
    Click = 9,
    Drop = 10,
    BeforeCreate = 11,
    BeforeMove = 12,
    BeforeResize = 13,
    CommandFailed = 14,
    OccurrenceDeleted = 15,
    LinkDoubleClick = 16,
    LinkClick = 17,
    LinkCreated = 18,
    LinkDeleting = 19,
    AllDayBandResized = 22,
    TaskRowDropped = 23,
    OverflowClick = 24,
    OverflowDoubleClick = 25,
    Dragging = 26,
    EditMenu = 27,
    CreateStarted = 28,
    BeforeTip = 29,
    Scrolled = 30,
    UserRowDropped = 31,
    MarkerDragStarted = 32,
    MarkerMoved = 33,
    MarkerDragEnded = 34,
    ColumnClick = 35,
    ColumnDoubleClick = 36,
};

constexpr int32_t kAreaEventCount = 36;

constexpr bool AreaEventExists(AreaEvent event) {
    return InRange(ToNumber(event), 1, kAreaEventCount);
}

struct EventValues {
    int32_t value = 0;
    DateTimeSpan span{};
    int32_t first = 0;
    int32_t second = 0;
    int32_t occurrence = 0;  // what the method reads back while it runs
};

// An appointment before the move or resize that is being reported.
struct PreviousValues {
    DateTimeSpan span;
    bool allDay = false;
    DynArray<int32_t> userIds;
};

struct AreaCallback {
    UString methodName;
    int32_t method = 0;                           // 0 sends nothing
    std::bitset<kAreaEventCount> enabled{0x3FF};  // by event - 1; the first ten to begin with
    DynArray<AreaEvent> suppressed;               // until the end of the next press
    int32_t occurrence = 0;
    PreviousValues previous;
};

// False for a number that is no event.
bool AreaEventIsEnabled(const CalendarArea& area, AreaEvent event);

// Key, span, all-day flag and first user: what most events say about an appointment.
EventValues EventAbout(const Appointment& appt);

// The method's answer; 0, which refuses nothing, when the event is not sent.
int32_t AreaFireEvent(CalendarArea& area, AreaEvent event, const EventValues& values = {});
void AreaReportFailure(CalendarArea& area, ResultCode code);

// The host's flag for a redraw request.
enum class RedrawReason { AfterEvent = 0, WhileTracking = 1 };

// Marks the area and, unless the host is drawing or resizing it, has the host draw it now.
void AreaRequestRedraw(CalendarArea& area, RedrawReason reason);
// Tells the host which commands of the edit menu apply.
void AreaReportSelection(const CalendarArea& area);

}  // namespace velto
