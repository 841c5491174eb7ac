// Telling the host: events for an area's callback method, and requests to redraw.
//
// The method can run any command. Across these calls hold ids, never pointers or positions in a list.
// The area's own record stays valid even when the method frees it; it then sends nothing more.
#pragma once

#include <bitset>

#include "core/result_code.h"
#include "model/appointment.h"

namespace velto {

// Each: when it is sent; what it tells; what the answer does.
// clang-format off
enum class AreaEvent : int32_t {
    Reload = 1,                  // The area wants its appointments; the displayed range; unused
    Moved = 2,                   // An appointment has been moved; the appointment; not 0 undoes the drag
    Resized = 3,                 // An appointment has been resized; the appointment; not 0 undoes the drag
    Created = 4,                 // A new appointment has been drawn; the appointment; above 0 becomes its key, else it is removed
    Deleting = 5,                // The user deletes an appointment; the appointment; not 0 keeps it
    AppointmentDoubleClick = 6,  // An appointment is double-clicked, as with AppointmentClick; the appointment; unused
    AppointmentClick = 7,        // An appointment is clicked, also by a press that moves, resizes or draws it: after the drag, but before it in the Gantt chart; the appointment, where the drag left it; unused
    DoubleClick = 8,             // A double click ends, as with Click; the same as Click; unused
    Click = 9,                   // A press in the content or the all-day band ends, also after a drag; the key of the appointment that it pressed or drew, else 0 (always 0 in the Gantt chart, where AppointmentClick carries the key), and the point of release; unused
    Drop = 10,                   // Something is dropped on the area; the key under it or 0, and the point; unused
    BeforeCreate = 11,           // The user starts to draw an appointment; the point; not 0 prevents it
    BeforeMove = 12,             // An appointment is pressed; the appointment; not 0 prevents the move
    BeforeResize = 13,           // An appointment's edge is pressed; the appointment; not 0 prevents the resize
    CommandFailed = 14,          // A command has failed; the result code; unused
    OccurrenceDeleted = 15,      // A deleted occurrence has become an exception; the appointment; unused
    LinkDoubleClick = 16,        // A link is double-clicked; the link's id; unused
    LinkClick = 17,              // A link is clicked; the link's id; unused
    LinkCreated = 18,            // A link has been drawn; the two keys, then the type; an unused id other than 0 keeps it
    LinkDeleting = 19,           // A link is deleted; the link's id; not 0 keeps it, unless its task has gone
    AllDayBandResized = 22,      // The all-day band's splitter has moved; 1; unused
    TaskRowDropped = 23,         // A task row is dropped on another; its key, and the other's as the second extra; not 0 refuses
    OverflowClick = 24,          // A day's overflow icon is clicked; the day; unused
    OverflowDoubleClick = 25,    // A day's overflow icon is double-clicked; the day; unused
    Dragging = 26,               // A drag reaches a new place; the appointment as it would be; not 0 shows the "no" cursor
    EditMenu = 27,               // An edit command is chosen; 1 to 7 in the host's order; not 0 refuses clear (5) and select all (6)
    CreateStarted = 28,          // A new appointment is about to be sized; the appointment; unused
    BeforeTip = 29,              // A tip is about to show; the appointment; not 0 prevents it
    Scrolled = 30,               // A scroll has been drawn; vertical 1, band 2, horizontal 3 or side table 4, and the range; unused
    UserRowDropped = 31,         // A user row is dropped on another; its id, and the other's as the second extra; not 0 refuses
    MarkerDragStarted = 32,      // The time marker is pressed; its timestamp; unused
    MarkerMoved = 33,            // The time marker has moved; its timestamp, date and time; unused
    MarkerDragEnded = 34,        // The time marker is released; its timestamp; unused
    ColumnClick = 35,            // A column's title is clicked; the column's id; unused
    ColumnDoubleClick = 36,      // A column's title is double-clicked; the column's id; unused
};
// clang-format on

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
    std::bitset<kAreaEventCount> hearing;         // by event - 1; the events that the method is answering now
    int32_t occurrence = 0;
    PreviousValues previous;
};

// False for a number that is no event.
bool AreaEventIsEnabled(const CalendarArea& area, AreaEvent event);
// Whether the event, sent now, would reach the method.
bool AreaWouldHear(const CalendarArea& area, AreaEvent event);
// Whether the method is answering the event now, perhaps further out on the stack.
bool AreaIsHearing(const CalendarArea& area, AreaEvent event);

// Key, span, all-day flag and first user: what most events say about an appointment.
EventValues EventAbout(const Appointment& appt);

// The method's answer; 0, which refuses nothing, when the event is not sent. The Reload and CommandFailed events are
// not sent while the method answers the same one: its natural answer, loading or a command that fails again, would
// raise them again and again, until the host's stack is used up.
int32_t AreaFireEvent(CalendarArea& area, AreaEvent event, const EventValues& values = {});
void AreaReportFailure(CalendarArea& area, ResultCode code);

// The host's flag for a redraw request.
enum class RedrawReason { AfterEvent = 0, WhileTracking = 1 };

// Marks the area and, unless the host is drawing or resizing it, has the host draw it now.
void AreaRequestRedraw(CalendarArea& area, RedrawReason reason);
// Tells the host which commands of the edit menu apply.
void AreaReportSelection(const CalendarArea& area);

}  // namespace velto
