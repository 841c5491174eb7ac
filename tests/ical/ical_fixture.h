// The fixture of the iCalendar tests: an area in Berlin.
#pragma once

#include <sstream>
#include <vector>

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

    const DynArray<Appointment*>& All() { return Record().appointments.all(); }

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

    // The appointment and every instance of its series that starts before 2035: the start and end of each, or the day
    // of each start.
    std::vector<std::string> Instances(const Appointment& appt, bool daysOnly = false) {
        constexpr int16_t kFirstYearNotListed = 2035;
        constexpr int32_t kMostInstances = 1000;
        constexpr size_t kDayLength = 10;
        std::vector<std::string> shown;
        const auto add = [&](DateTime start, DateTime end) {
            shown.push_back(daysOnly ? Show(start).substr(0, kDayLength) : Show(start) + " to " + Show(end));
        };
        add({appt.span.startDate, appt.span.startSeconds}, {appt.span.endDate, appt.span.endSeconds});
        for (int32_t number = 1; appt.rule.frequency != Frequency::None && number <= kMostInstances; ++number) {
            Date start, end;
            int32_t startTime = 0, endTime = 0, leftOut = 0;
            Call(Cmd::GetOccurrenceDates, appt.key, number, &start, &startTime, &end, &endTime, &leftOut);
            if (leftOut) continue;
            if (start.day == 0 || start.year >= kFirstYearNotListed) break;
            add({{start.day, start.month, start.year}, startTime}, {{end.day, end.month, end.year}, endTime});
        }
        return shown;
    }

    // Every appointment of the area and every instance of its series, as the lists that tools/ical_occurrences.py
    // writes beside the samples, in order. One line each, so that a failure shows what differs.
    std::string Shown(bool daysOnly = false) {
        std::vector<std::string> shown;
        for (const Appointment* appt : All()) {
            if (appt->occurrence != 0) continue;
            const std::vector<std::string> ofAppt = Instances(*appt, daysOnly);
            shown.insert(shown.end(), ofAppt.begin(), ofAppt.end());
        }
        std::ranges::sort(shown);
        std::string lines;
        for (const std::string& line : shown) lines += line + "\n";
        return lines;
    }

    // The lines that tools/ical_occurrences.py lists for a sample, the zone of the area that they are for, and
    // whether they give only days.
    struct Listed {
        std::string lines;
        Text zone;
        bool daysOnly = false;
    };

    static Listed Expected(const std::string& sample) {
        std::istringstream lines(ReadSourceFile("tests/ical/samples/" + sample + ".expected"));
        Listed listed;
        for (std::string line; std::getline(lines, line);) {
            const size_t zoneAt = line.find("in the time of ");
            if (line.starts_with('#') && zoneAt != line.npos) {
                const std::string name = line.substr(zoneAt + 15, line.find(':', zoneAt) - zoneAt - 15);
                listed.zone.assign(name.begin(), name.end());
                listed.daysOnly = line.ends_with("the day of each start.");
            } else if (!line.starts_with('#')) {
                listed.lines += line + "\n";
            }
        }
        return listed;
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

// A day of the year, from the end when negative, on that weekday.
constexpr int32_t OnDay(int32_t day, int32_t weekday) {
    return YearlyEntryPack({day < 0, day < 0 ? -day : day, weekday});
}

constexpr int32_t Month(int32_t month) {
    return YearlyEntryPack({.month = month});
}

constexpr int32_t Week(int32_t week) {
    return YearlyEntryPack({.week = week});
}

}  // namespace velto::test
