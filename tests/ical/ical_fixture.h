// The fixture of the iCalendar tests: an area in Berlin.
#pragma once

#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {

class ICalTest : public CalendarTest {
protected:
    ICalTest() { Call(Cmd::SetTimeZone, u"Europe/Berlin"); }

    // Lines may end with a bare line feed.
    static std::string Event(const std::string& lines) { return "BEGIN:VEVENT\n" + lines + "\nEND:VEVENT\n"; }
    static std::string File(const std::string& lines) { return "BEGIN:VCALENDAR\n" + lines + "END:VCALENDAR\n"; }

    ResultCode Import(const std::string& file) {
        return ResultCode{int32_t{Call(Cmd::ImportICalendar, Blob{file}, kDefaultCalendarId)}};
    }

    std::string Export() {
        Blob file;
        EXPECT_EQ(Call(Cmd::ExportICalendar, kDefaultCalendarId, &file), 0);
        return file.bytes;
    }

    const DynArray<Appointment*>& All() { return Record().appointments.all; }

    static Longs ToLongs(const auto& items) { return {items.begin(), items.end()}; }
    static std::string Utf8(TextView text) { return host::ToUtf8(text); }

    static std::string Show(DateTime time) {
        char text[32];
        std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", time.date.year, time.date.month, time.date.day,
                      time.seconds / 3600, time.seconds / 60 % 60, time.seconds % 60);
        return text;
    }

    static std::string When(const Appointment& appt) {
        const DateTimeSpan& span = appt.span;
        return Show({span.startDate, span.startSeconds}) + " to " + Show({span.endDate, span.endSeconds}) +
               (appt.allDay ? " all day" : "");
    }
};

constexpr int32_t kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4, kFriday = 5, kSunday = 7;

// A negative ordinal or day counts from the end.
constexpr int32_t InMonth(int32_t ordinal, int32_t weekday) {
    return MonthlyEntryPack({ordinal < 0, 0, weekday, ordinal < 0 ? -ordinal : ordinal});
}

constexpr int32_t InYear(int32_t ordinal, int32_t weekday, int32_t month) {
    return YearlyEntryPack({ordinal < 0, 0, weekday, ordinal < 0 ? -ordinal : ordinal, month});
}

constexpr int32_t Month(int32_t month) {
    return YearlyEntryPack({.month = month});
}

constexpr int32_t Week(int32_t week) {
    return YearlyEntryPack({.week = week});
}

}  // namespace velto::test
