// The numbered properties of an appointment.
#pragma once

#include "core/result_code.h"
#include "model/field.h"

namespace velto {

// Each: meaning; what it accepts; what a new appointment has. A flag is on for 1 and off for any other number.
// clang-format off
enum class ApptProperty : int32_t {
    Key = 1,                     // The key by which the host names it; any number; as added
    Calendar = 2,                // The id of its calendar; any number; -1
    Title = 3,                   // The title; text; as added
    Description = 4,             // The text below the title; text; as added
    Tip = 5,                     // What is shown while the pointer rests on it; text; empty
    AllDay = 6,                  // Lasts whole days, though its times stay as they are; flag; as added
    StartDate = 7,               // The day on which it starts; date; as added
    EndDate = 8,                 // The day on which it ends; date; as added
    StartTime = 9,               // The start in seconds since midnight, which may pass into other days; any number that keeps the start in 1970 to February 2106; as added
    EndTime = 10,                // The end in seconds since midnight, which may pass into other days; any number that keeps the end after 1969; as added
    BoxStyle = 11,               // Filled (0), translucent (1), gradient (2) or frame (3); 0 to 3; DefaultBoxStyle
    Progress = 12,               // The percentage done; 0 to 100; 0
    Milestone = 13,              // Drawn as a milestone in the Gantt view; flag; 0
    FirstPicture = 14,           // The first icon; a picture id, or 0 for none; 0
    Locked = 15,                 // The user cannot move, resize or delete it; on for any number but 0; 0
    Parent = 16,                 // The parent task, which reads as an internal id; a key, or 0 for none; 0
    ShowHeader = 17,             // The title gets a band of its own; flag; 1
    ShowTime = 18,               // The start time stands before the title; flag; 1
    ShowSecondSpan = 19,         // The second span is drawn as a second bar; flag; 0
    SecondStartDate = 20,        // The day on which the second span starts; date; none
    SecondEndDate = 21,          // The day on which the second span ends; date; none
    SecondStartTime = 22,        // The start of the second span in seconds since midnight; as for StartTime; 0
    SecondEndTime = 23,          // The end of the second span in seconds since midnight; as for EndTime; 0
    Location = 24,               // The iCalendar location; text; empty
    Expanded = 25,               // Its child tasks are shown; flag; 1
    Priority = 26,               // The iCalendar priority, 0 for none; 0 to 9; 0
    Uid = 27,                    // The iCalendar UID; text; a new one
    Url = 28,                    // The iCalendar URL; text; empty
    ExcludedFromScheduling = 29, // Links and parent tasks leave it alone; flag; 0
    DailyWindow = 30,            // Takes the same hours on each of its days; flag; DefaultDailyWindow
    HasChildren = 31,            // It had child tasks when the Gantt view was last drawn; read only; 0
    SecondPicture = 32,          // The second icon; a picture id, or 0 for none; 0
    ThirdPicture = 33,           // The third icon; a picture id, or 0 for none; 0
    UseOwnGradient = 36,         // Filled with its own gradient; flag; 0
    Sequence = 37,               // The iCalendar sequence number; any number; 1
    Method = 38,                 // The iCalendar method; text; empty
    HorizontalAlign = 39,        // Texts left (1 or 2), centred (3), right (4) or justified (5); 1 to 5; 1
    Outlined = 40,               // Drawn with an outline; flag; 0
    ExtraText = 41,              // Kept for the host, though an import fills it with DTSTAMP; text; empty
    User = 42,                   // Its first user, who replaces all others when written; any number; as added
    Group = 43,                  // Its group; a group id; 0
    VerticalAlign = 44,          // Texts at the top (1), middle (2) or bottom (3); 1 to 3; 1
    TitleLineSpacing = 45,       // Pixels added between the lines of the title; any number; 0
    TitleLeftInset = 46,         // Pixels left of the title; any number; 0
    TitleTopInset = 47,          // Pixels above the title; any number; 0
    TitleRightInset = 48,        // Pixels right of the title; any number; 0
    TitleBottomInset = 49,       // Pixels below the title; any number; 0
    BodyLineSpacing = 50,        // Pixels added between the lines of the description; any number; 0
    BodyLeftInset = 51,          // Pixels left of the description; any number; 0
    BodyTopInset = 52,           // Pixels above the description; any number; 0
    BodyRightInset = 53,         // Pixels right of the description; any number; 0
    BodyBottomInset = 54,        // Pixels below the description; any number; 0
    BarHeight = 1001,            // The height of its bar in pixels, 0 for the area's; any number; 0
};
// clang-format on

// An unknown property reads as empty and ignores what is written. A write that fails changes nothing.
FieldValue ApptGetProperty(Appointment& appt, ApptProperty property);
ResultCode ApptSetProperty(CalendarArea& area, Appointment& appt, ApptProperty property, const FieldValue& value);
// What ApptSetProperty would answer, without writing.
ResultCode ApptCheckProperty(const CalendarArea& area, const Appointment& appt, ApptProperty property,
                             const FieldValue& value);

}  // namespace velto
