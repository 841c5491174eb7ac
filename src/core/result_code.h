// What a command answers, or reports as a failure event, when it cannot do what was asked.
#pragma once

#include <cstdint>

namespace velto {

enum class ResultCode : int32_t {
    Ok = 0,
    NoSuchArea = -1,
    NoSuchAppointment = -2,
    NoSuchUser = -3,
    DuplicateAppointment = -4,
    DuplicateStyle = -5,
    NoSuchStyle = -6,
    BadId = -7,
    DuplicateUser = -8,
    NoSuchLink = -10,
    ViewCannotGoToDate = -11,
    DateOutsideRange = -12,
    PictureFileUnreadable = -14,
    BadCalendar = -15,
    ExportFailed = -16,
    NoSuchPicture = -17,
    DuplicatePicture = -18,
    DuplicateColumn = -19,
    NoSuchColumn = -20,
    BadLinkType = -21,
    NoSuchTimeZone = -22,
    ArraySizesDiffer = -23,
    BadRange = -24,
    NoSuchCell = -25,
    NoSuchMarkedDay = -26,
    AreaZoneNotSet = -27,
    NoSuchTimeHighlight = -28,
    NoSuchGroup = -29,
    FirstColumnStays = -30,

    ICalNestedCalendar = -1001,
    ICalNestedEvent = -1002,
    ICalBadDate = -1003,
    ICalOutsideCalendar = -1005,
    ICalOutsideEvent = -1006,
    ICalEventNotEnded = -1007,
    ICalZeroDuration = -1008,
    ICalStartAtZero = -1009,
    ICalBadEnd = -1010,
    ICalCalendarNotEnded = -1011,
    ICalOutsideTimeZone = -1013,
    ICalOutsideObservance = -1014,
    ICalAreaZoneNotSet = -1016,
    ICalUnknownZone = -1017,
    ICalNestedBlock = -1018,
    ICalBadSequence = -1019,
};

}  // namespace velto
