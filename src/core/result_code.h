// What a command answers, or reports as a failure event, when it cannot do what was asked.
#pragma once

#include <cstdint>

namespace velto {

// clang-format off
enum class ResultCode : int32_t {
    Ok = 0,                         // Done
    NoSuchArea = -1,                // No area of the right kind has the id
    NoSuchAppointment = -2,         // No appointment has the key
    NoSuchUser = -3,                // No user has the id
    DuplicateAppointment = -4,      // An appointment has the key already
    DuplicateStyle = -5,            // A style has the id already
    NoSuchStyle = -6,               // No style has the id
    BadId = -7,                     // A picture's id is not above 0, or a column's is 0 or -1
    DuplicateUser = -8,             // A user has the id already
    NoSuchLink = -10,               // No link has the id
    ViewCannotGoToDate = -11,       // The view does not scroll through days
    DateOutsideRange = -12,         // The date is not displayed, or all days are in sight
    PictureFileUnreadable = -14,    // The file is missing or is no picture
    BadCalendar = -15,              // The calendar does not exist, exists already, or is the default one
    ExportFailed = -16,             // The format is unknown, or the picture could not be made
    NoSuchPicture = -17,            // No picture has the id
    DuplicatePicture = -18,         // A picture has the id already
    DuplicateColumn = -19,          // A column has the id already
    NoSuchColumn = -20,             // No column has the id, or the command does not apply to the first one
    BadLinkType = -21,              // A link's type is not 1 to 4
    NoSuchTimeZone = -22,           // The time zone is unknown
    ArraySizesDiffer = -23,         // Parallel arrays differ in size
    BadRange = -24,                 // A day window or a range of characters is impossible
    NoSuchCell = -25,               // The column has no such cell
    NoSuchMarkedDay = -26,          // The day is not marked
    AreaZoneNotSet = -27,           // The area has no time zone
    NoSuchTimeHighlight = -28,      // No time highlight has the id
    NoSuchGroup = -29,              // No group has the id
    FirstColumnStays = -30,         // The first column cannot be removed
    ParentCycle = -31,              // The parent is the task or user itself, or one below it
    DateOutOfRange = -32,           // The date lies before 1970 or after 7 February 2106, where timestamps end
    ICalNestedCalendar = -1001,     // iCalendar: a calendar begins inside a calendar
    ICalNestedEvent = -1002,        // iCalendar: an event begins inside an event
    ICalBadDate = -1003,            // iCalendar: a date or time is malformed or does not exist
    ICalOutsideCalendar = -1005,    // iCalendar: a line that belongs in a calendar stands outside one
    ICalOutsideEvent = -1006,       // iCalendar: a line that belongs in an event stands outside one
    ICalEventNotEnded = -1007,      // iCalendar: an event is not ended
    ICalZeroDuration = -1008,       // iCalendar: a duration is 0 or unreadable
    ICalStartAtZero = -1009,        // iCalendar: an event starts at the first second of 1970
    ICalBadEnd = -1010,             // iCalendar: an event ends before it starts
    ICalCalendarNotEnded = -1011,   // iCalendar: a calendar is not ended
    ICalOutsideTimeZone = -1013,    // iCalendar: a line that belongs in a VTIMEZONE stands outside one
    ICalOutsideObservance = -1014,  // iCalendar: a line that belongs in STANDARD or DAYLIGHT stands outside them
    ICalAreaZoneNotSet = -1016,     // iCalendar: the area has no time zone
    ICalUnknownZone = -1017,        // iCalendar: a TZID is unknown
    ICalNestedBlock = -1018,        // iCalendar: an alarm begins inside an alarm, or a to-do inside a to-do
    ICalBadSequence = -1019,        // iCalendar: a SEQUENCE is too large
};
// clang-format on

}  // namespace velto
