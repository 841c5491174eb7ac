// Exporting iCalendar files, and reading them back.
#include <numeric>
#include <random>

#include "ical/zones/wide_time.h"
#include "model/appointment_properties.h"
#include "tests/ical/ical_fixture.h"

namespace velto::test {
namespace {

class ICalExport : public ICalTest {
protected:
    void SetText(int32_t key, ApptProperty property, const Text& text) {
        Call(Cmd::SetAppointmentProperty, key, property, 0.0, text);
    }

    void SetRule(int32_t key, Frequency frequency, const Longs& entries) {
        Call(Cmd::SetRecurrenceFrequency, key, frequency);
        Call(Cmd::SetRecurrenceDays, key, entries);
    }

    // The rest of the first exported line that starts so.
    std::string Line(const std::string& start) {
        const std::string file = Export();
        const size_t line = file.find("\n" + start);
        if (line == file.npos) return "missing";
        const size_t rest = line + 1 + start.size();
        return file.substr(rest, file.find("\r\n", rest) - rest);
    }
};

TEST_F(ICalExport, WritesTheMastersOfOneCalendar) {
    Add(1, {March(10), Time(9)}, {March(10), Time(10, 30)}, 0, u"Tea; milk, \\ 茶");
    SetText(1, ApptProperty::Description, u"a\r\nb\rc\nEND:VEVENT");
    SetText(1, ApptProperty::Uid, u"one");
    SetText(1, ApptProperty::Location, u"Hall");
    SetText(1, ApptProperty::Url, u"http://a/?b=1,2;c\n");
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Priority, 3.0);
    AddAllDay(2, March(3), March(5));
    SetText(2, ApptProperty::Uid, u"two");
    SetText(2, ApptProperty::Method, u"REQUEST");
    for (const int32_t key : {1, 2}) {
        SetRule(key, Frequency::Daily, {});
        Call(Cmd::SetRecurrenceEnd, key, Date{30, 6, 2025});
        Call(Cmd::SetRecurrenceExceptions, key, Longs{host.Call(Cmd::ToTimestamp, March(12), key == 1 ? Time(9) : 0)});
    }
    AddAllDay(3, March(3), March(5));
    Call(Cmd::SetAppointmentProperty, 3, ApptProperty::Calendar, 7.0);
    Svg();

    const std::string file = Export();
    const size_t afterVendor = file.find(" Velto 8.0.0//EN\r\n");
    EXPECT_TRUE(file.starts_with("BEGIN:VCALENDAR\r\nPRODID:-//"));
    EXPECT_EQ(file.substr(afterVendor),
              " Velto 8.0.0//EN\r\nCALSCALE:GREGORIAN\r\nVERSION:2.0\r\n"
              "BEGIN:VEVENT\r\nDTSTAMP:20250312T090000Z\r\n"
              "DTSTART;TZID=Europe/Berlin:20250310T090000\r\nDTEND;TZID=Europe/Berlin:20250310T103000\r\n"
              "SUMMARY:Tea\\; milk\\, \\\\ 茶\r\nDESCRIPTION:a\\nb\\nc\\nEND:VEVENT\r\n"
              "UID:one\r\nLOCATION:Hall\r\nURL:http://a/?b=1,2;c\\n\r\n"
              "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20250630T215959Z\r\nEXDATE;TZID=Europe/Berlin:20250312T090000\r\n"
              "SEQUENCE:1\r\nMETHOD:PUBLISH\r\nPRIORITY:3\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nDTSTAMP:20250312T090000Z\r\nDTSTART;VALUE=DATE:20250303\r\nDURATION:P3D\r\n"
              "SUMMARY:Holiday\r\nDESCRIPTION:\r\nUID:two\r\n"
              "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20250630\r\nEXDATE;VALUE=DATE:20250312\r\n"
              "SEQUENCE:1\r\nMETHOD:REQUEST\r\nEND:VEVENT\r\n"
              "END:VCALENDAR\r\n");

    Text text = u"old";
    EXPECT_EQ(Call(Cmd::ExportICalendarText, 7, &text), ResultCode::BadCalendar);
    EXPECT_EQ(text, u"old");
    EXPECT_EQ(Call(Cmd::ExportICalendarText, kDefaultCalendarId, &text), 0);
    EXPECT_EQ(Utf8(text), file);

    Call(Cmd::SetTimeZone, u"UTC");
    Blob blob{"old"};
    EXPECT_EQ(Call(Cmd::ExportICalendar, kDefaultCalendarId, &blob), ResultCode::ICalAreaZoneNotSet);
    EXPECT_EQ(blob.bytes, "");
}

TEST_F(ICalExport, WritesSingleAppointmentsInUtcOnRequest) {
    Call(Cmd::SetOption, AreaOption::ExportUtc, true);
    Add(1, {March(30), Time(0, 45)}, {March(30), Time(10)});
    EXPECT_EQ(Line("DTSTART:") + " " + Line("DTEND:"), "20250329T234500Z 20250330T080000Z");
    SetRule(1, Frequency::Weekly, {kSunday, kMonday});  // whose hour stays on the zone's clock
    EXPECT_EQ(Line("DTSTART") + " " + Line("DTEND"),
              ";TZID=Europe/Berlin:20250330T004500 ;TZID=Europe/Berlin:20250330T100000");
    EXPECT_EQ(Line("RRULE:"), "FREQ=WEEKLY;INTERVAL=1;BYDAY=SU,MO");

    Call(Cmd::RemoveAppointment, 1);
    Add(2, {March(30), Time(1, 45)}, {March(30), Time(2, 15)});  // ends in the hour that is skipped
    EXPECT_EQ(Line("DTSTART:") + " " + Line("DTEND:"), "20250330T004500Z 20250330T011500Z");
    Call(Cmd::RemoveAppointment, 2);
    Add(3, {March(30), Time(2, 30)}, {March(30), Time(3, 30)});  // starts in it, and keeps its length
    EXPECT_EQ(Line("DTSTART:") + " " + Line("DTEND:"), "20250330T013000Z 20250330T023000Z");
    Call(Cmd::RemoveAppointment, 3);
    Add(5, {{26, 10, 2025}, Time(2, 30)}, {{26, 10, 2025}, Time(3, 30)});  // starts in the hour that repeats
    EXPECT_EQ(Line("DTSTART:") + " " + Line("DTEND:"), "20251026T003000Z 20251026T023000Z");  // at its first
    Call(Cmd::RemoveAppointment, 5);
    Add(4, {{26, 10, 2025}, Time(1, 30)}, {{26, 10, 2025}, Time(1, 30)});  // has no length
    EXPECT_EQ(Line("DTSTART:") + " " + Line("DTEND"), "20251025T233000Z missing");
    Call(Cmd::SetOption, AreaOption::ExportUtc, false);
    EXPECT_EQ(Line("DTSTART") + " " + Line("DTEND"), ";TZID=Europe/Berlin:20251026T013000 missing");
}

// Around both changes of the clocks in 2025, in zones that put them forward and back by an hour or by half an hour:
// single appointments and daily series that start every quarter of an hour from before a change to after it.
// velto_clocks_*.ics are what this writes, with times in the zone and in UTC, and the lists beside them what other
// programs make of them. They show each appointment at the instant at which Velto reads its start, the time that the
// clocks show then, later than the one stored where the clocks skip it, and as long as it is.
TEST_F(ICalExport, OtherProgramsReadTheTimesAroundEachChangeOfTheClocksAsWeDo) {
    constexpr int32_t kQuarter = 15 * 60, kStartsEachSide = 5, kDay = 24 * 3600;
    constexpr int32_t kLengths[] = {kQuarter, 6 * kQuarter};
    struct Change {
        Date day;
        int32_t at;       // the local time at which the clocks change
        int32_t skipped;  // how long a stretch of time from then they skip; 0 where they repeat one
    };
    struct Zone {
        Text name;
        std::string sample;
        Change changes[2];
    };
    const Zone kZones[] = {
        {u"America/New_York", "velto_clocks_new_york", {{{9, 3, 2025}, Time(2), 3600}, {{2, 11, 2025}, Time(2), 0}}},
        {u"Europe/Berlin", "velto_clocks_berlin", {{{30, 3, 2025}, Time(2), 3600}, {{26, 10, 2025}, Time(3), 0}}},
        {u"Australia/Lord_Howe",
         "velto_clocks_lord_howe",
         {{{6, 4, 2025}, Time(2), 0}, {{5, 10, 2025}, Time(2), 1800}}},
    };
    const auto withoutProduct = [](const std::string& text) { return text.substr(text.find("CALSCALE")); };
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.sample);
        Call(Cmd::SetTimeZone, zone.name);
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        std::vector<std::string> shown;
        int32_t key = 0;
        for (const Change& change : zone.changes) {
            const CalDate day{change.day.day, change.day.month, change.day.year};
            const WideTime changedAt = WideTimeOf(day, change.at);
            const auto asShown = [&](WideTime time) {
                return time >= changedAt && time < changedAt + change.skipped ? time + change.skipped : time;
            };
            const auto show = [&](WideTime start, int32_t length) {
                const WideTime shownStart = asShown(start);
                shown.push_back(Show(WideTimeSplit(shownStart)) + " to " +
                                Show(WideTimeSplit(asShown(shownStart + length))));
            };
            for (int32_t step = -kStartsEachSide; step <= kStartsEachSide; ++step) {
                const int32_t start = change.at + step * kQuarter;
                for (const int32_t length : kLengths) {
                    Add(++key, {change.day, start}, {change.day, start + length});
                    SetText(key, ApptProperty::Uid, u"single-" + host::ToUtf16(std::to_string(key)));
                    show(changedAt + step * kQuarter, length);
                    Add(++key, {change.day, start}, {change.day, start + length});
                    SetText(key, ApptProperty::Uid, u"series-" + host::ToUtf16(std::to_string(key)));
                    SetRule(key, Frequency::Daily, {});
                    Call(Cmd::SetRecurrenceCount, key, 2);
                    show(changedAt + step * kQuarter, length);
                    show(changedAt + step * kQuarter + kDay, length);
                }
            }
        }
        std::ranges::sort(shown);
        std::string lines;
        for (const std::string& line : shown) lines += line + "\n";
        for (const bool inUtc : {false, true}) {
            Call(Cmd::SetOption, AreaOption::ExportUtc, inUtc);
            const std::string sample = zone.sample + (inUtc ? "_utc" : "");
            EXPECT_EQ(withoutProduct(Export()), withoutProduct(ReadSourceFile("tests/ical/samples/" + sample + ".ics")))
                << sample;
            EXPECT_EQ(Expected(sample).lines, lines) << sample;
        }
    }
}

// A zone split off since the catalogue was made, or another IANA name of a zone, is written under the name that the
// area was given: the zone that it came from keeps other clocks today, which other programs would read an hour off.
// The instants are those of Python's zoneinfo.
TEST_F(ICalExport, WritesTheZoneUnderTheNameThatTheAreaWasGiven) {
    const std::pair<Text, std::string> kCases[] = {
        {u"America/Ciudad_Juarez", "20250715T150000Z"}, {u"Asia/Khandyga", "20250715T000000Z"},
        {u"Europe/Astrakhan", "20250715T050000Z"},      {u"Pacific/Bougainville", "20250714T220000Z"},
        {u"America/Coyhaique", "20250715T120000Z"},     {u"Europe/Zagreb", "20250715T070000Z"},
    };
    for (const auto& [zone, utc] : kCases) {
        SCOPED_TRACE(Utf8(zone));
        Call(Cmd::SetTimeZone, zone);
        Text answered;
        Call(Cmd::GetTimeZone, &answered);
        EXPECT_EQ(answered, zone);
        Add(1, {{15, 7, 2025}, Time(9)}, {{15, 7, 2025}, Time(10)});
        EXPECT_EQ(Line("DTSTART"), ";TZID=" + Utf8(zone) + ":20250715T090000");
        Call(Cmd::SetOption, AreaOption::ExportUtc, true);
        EXPECT_EQ(Line("DTSTART:"), utc);
        Call(Cmd::SetOption, AreaOption::ExportUtc, false);
        Call(Cmd::RemoveAppointment, 1);
    }
}

// velto_utc.ics is what this writes, and tools/ical_occurrences.py lists beside it what other programs make of it.
TEST_F(ICalExport, OtherProgramsSeeTheSeriesAsWeDo) {
    const auto withoutProduct = [](const std::string& file) { return file.substr(file.find("CALSCALE")); };
    Call(Cmd::SetOption, AreaOption::ExportUtc, true);
    Add(1, {March(17), Time(10)}, {March(17), Time(11)}, 0, u"Across the change of clocks");
    SetRule(1, Frequency::Weekly, {kMonday});
    Call(Cmd::SetRecurrenceCount, 1, 4);
    Add(2, {{14, 5, 2025}, Time(10)}, {{14, 5, 2025}, Time(11)}, 0, u"Wednesday of the 20th week");
    SetRule(2, Frequency::Yearly, {Week(20)});
    Call(Cmd::SetRecurrenceCount, 2, 3);
    Add(3, {{1, 7, 2025}, Time(12)}, {{1, 7, 2025}, Time(13)}, 0, u"Once, in UTC");
    for (const int32_t key : {1, 2, 3}) SetText(key, ApptProperty::Uid, u"velto-" + Text(1, u'0' + key));

    EXPECT_EQ(withoutProduct(Export()), withoutProduct(ReadSourceFile("tests/ical/samples/velto_utc.ics")));
    EXPECT_EQ(Shown(), Expected("velto_utc").lines);
}

// velto_moved.ics is what this writes of files in which another program moved and cancelled instances, one of them
// read twice. Other programs would keep one event of those that share a UID without a RECURRENCE-ID.
TEST_F(ICalExport, OtherProgramsSeeEveryInstanceThatWasMoved) {
    for (const std::string sample : {"google_series", "google_series", "google_cancelled"}) {
        ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + sample + ".ics")), ResultCode::Ok);
    }
    const std::string file = Export();
    const auto withoutProduct = [](const std::string& text) { return text.substr(text.find("CALSCALE")); };
    EXPECT_EQ(withoutProduct(file), withoutProduct(ReadSourceFile("tests/ical/samples/velto_moved.ics")));
    EXPECT_EQ(Utf8(All()[0]->uid), Utf8(All()[1]->uid));  // as imported

    const std::string expected = Expected("velto_moved").lines;
    EXPECT_EQ(Shown(), expected);
    Call(Cmd::ClearCalendar, kDefaultCalendarId);
    ASSERT_EQ(Import(file), ResultCode::Ok);
    EXPECT_EQ(Shown(), expected);
}

// velto_moved_start.ics is what this writes of two yearly series on 1 February and 1 April whose starts were set to
// 2 February: one of twelve instances, and one of days every second year without end. Their rules name that day too
// and leave out its later instances, so that the programs that add a start to the days of its rule and those that
// leave it out show what Velto shows. Read back, the series show the same days and give the same file.
TEST_F(ICalExport, ASeriesMovedOffTheDaysOfItsRuleShowsTheSameDaysEverywhere) {
    const Date first{1, 2, 2025}, moved{2, 2, 2025};
    Add(1, {first, Time(9)}, {first, Time(10)});
    AddAllDay(2, first, first);
    for (const int32_t key : {1, 2}) {
        SetText(key, ApptProperty::Uid, u"velto-" + Text(1, u'0' + key));
        SetRule(key, Frequency::Yearly, {OnDay(32, 0), OnDay(-275, 0)});
        for (const auto property : {ApptProperty::StartDate, ApptProperty::EndDate}) {
            Call(Cmd::SetAppointmentProperty, key, property, 0.0, u"", moved);
        }
    }
    Call(Cmd::SetRecurrenceCount, 1, 12);
    Call(Cmd::SetRecurrenceInterval, 2, 2);
    const std::string expected = Expected("velto_moved_start").lines;
    EXPECT_EQ(Shown(), expected);

    const std::string file = Export();
    const auto withoutProduct = [](const std::string& text) { return text.substr(text.find("CALSCALE")); };
    EXPECT_EQ(withoutProduct(file), withoutProduct(ReadSourceFile("tests/ical/samples/velto_moved_start.ics")));
    Call(Cmd::ClearCalendar, kDefaultCalendarId);
    ASSERT_EQ(Import(file), ResultCode::Ok);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Export(), file);
}

// exception_types.ics, written by tools/exception_types.py, has series on days, at times without a zone, in UTC and in
// zones that Berlin puts on another day, whose first and third instances are left out by exceptions, or moved by events
// of their own, of each other value type and zone. The view shows the instances that other programs show, and so does
// our file of them read back.
TEST_F(ICalExport, ExceptionsOfAnotherTypeLeaveOutTheSameInstancesInTheViewAndInOurFile) {
    const std::string expected = Expected("exception_types").lines;
    const auto drawn = [&] {
        Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
        Record().view.kind = ViewKind::Month;
        Call(Cmd::SetDisplayedDate, Date{10, 1, 2024});
        Svg();
        std::vector<std::string> lines;
        for (const Appointment* appt : All()) {
            if (!appt->visible) continue;
            const DateTimeSpan& span = appt->span;
            lines.push_back(Show({span.startDate, span.startSeconds}) + " to " + Show({span.endDate, span.endSeconds}) +
                            "\n");
        }
        std::ranges::sort(lines);
        return std::accumulate(lines.begin(), lines.end(), std::string());
    };
    ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/exception_types.ics")), ResultCode::Ok);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(drawn(), expected);

    const std::string file = Export();
    Call(Cmd::ClearCalendar, kDefaultCalendarId);
    ASSERT_EQ(Import(file), ResultCode::Ok);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(drawn(), expected);
}

// velto_round_trip.ics is what this writes of files whose zones are named in other ways and whose events have no
// end, beside two appointments of the host's without a UID: one that starts in the hour that the clocks skip, one that
// ends when it starts. Other programs see in it what they saw in those files, and Velto reads it back as they do.
TEST_F(ICalExport, AFileOfOtherProgramsComesBackWhole) {
    Call(Cmd::SetOption, AreaOption::ExportUtc, true);
    std::vector<std::string> seen;
    for (const std::string sample : {"zone_names", "no_end"}) {
        ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + sample + ".ics")), ResultCode::Ok) << sample;
        std::istringstream lines(Expected(sample).lines);
        for (std::string line; std::getline(lines, line);) seen.push_back(line);
    }
    Add(1, {March(30), Time(2, 30)}, {March(30), Time(3, 30)}, 0, u"In the hour that is skipped");
    Add(2, {March(31), Time(9)}, {March(31), Time(9)}, 0, u"Without a length");
    const std::string generated = Utf8(All()[All().count - 1]->uid);
    for (const int32_t key : {1, 2}) SetText(key, ApptProperty::Uid, u"");

    // The domain of our UIDs is a setting of the build.
    std::string file = Export();
    const std::string domain = generated.substr(generated.find('@'));
    for (size_t at = file.find(domain); at != file.npos; at = file.find(domain, at + 1)) {
        file.replace(at, domain.size(), "@velto.invalid");
    }
    const auto withoutProduct = [](const std::string& text) { return text.substr(text.find("CALSCALE")); };
    EXPECT_EQ(withoutProduct(file), withoutProduct(ReadSourceFile("tests/ical/samples/velto_round_trip.ics")));

    // Where the clocks skip 02:30, other programs read it as the instant at which they show 03:30.
    seen.push_back("2025-03-30 03:30:00 to 2025-03-30 04:30:00");
    seen.push_back("2025-03-31 09:00:00 to 2025-03-31 09:00:00");
    std::ranges::sort(seen);
    std::string sorted;
    for (const std::string& line : seen) sorted += line + "\n";
    const std::string theirs = Expected("velto_round_trip").lines;
    EXPECT_EQ(theirs, sorted);
    Call(Cmd::ClearCalendar, kDefaultCalendarId);
    ASSERT_EQ(Import(file), ResultCode::Ok);
    EXPECT_EQ(Shown(), theirs);
}

// velto_rules.ics and velto_until.ics are what this writes of files from other programs, and what those programs see
// in them is what they saw in the files that they wrote.
TEST_F(ICalExport, OtherProgramsSeeInOurFilesWhatTheyWrote) {
    const auto withoutProduct = [](const std::string& text) { return text.substr(text.find("CALSCALE")); };
    const std::pair<Texts, std::string> kCases[] = {
        {{u"rules", u"outlook_first"}, "velto_rules"},
        {{u"google_until"}, "velto_until"},
        {{u"whole_rules"}, "velto_whole_rules"},
    };
    for (const auto& [samples, written] : kCases) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        std::string seen;
        for (const Text& sample : samples) {
            ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + Utf8(sample) + ".ics")), ResultCode::Ok);
            seen += Expected(Utf8(sample)).lines;
        }
        EXPECT_EQ(withoutProduct(Export()), withoutProduct(ReadSourceFile("tests/ical/samples/" + written + ".ics")));
        std::vector<std::string> lines;
        std::istringstream stream(seen);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        std::ranges::sort(lines);
        std::string sorted;
        for (const std::string& line : lines) sorted += line + "\n";
        EXPECT_EQ(Expected(written).lines, sorted) << written;
    }
}

TEST_F(ICalExport, GivesEachItemAUidOfItsOwnInTheFile) {
    const auto uidsOf = [](const std::string& file) {
        std::vector<std::string> uids;
        for (size_t line = file.find("\nUID:"); line != file.npos; line = file.find("\nUID:", line + 1)) {
            uids.push_back(file.substr(line + 5, file.find('\r', line) - line - 5));
        }
        return uids;
    };
    const Texts uids{u"x", u"x", u"x-2", u"", u"", u"x", u"y"};
    for (int32_t key = 1; key <= static_cast<int32_t>(uids.size()); ++key) {
        Add(key, {March(key), Time(9)}, {March(key), Time(10)});
        SetText(key, ApptProperty::Uid, uids[key - 1]);
    }
    Add(-8, {March(8), Time(9)}, {March(8), Time(10)});
    const std::string generated = Utf8(All()[7]->uid);
    const std::string domain = generated.substr(generated.find('@'));
    SetText(-8, ApptProperty::Uid, u"");
    SetRule(6, Frequency::Weekly, {});  // the series keeps its UID
    EXPECT_EQ(uidsOf(Export()), (std::vector<std::string>{"x-3", "x-4", "x-2", "KEY4" + domain, "KEY5" + domain, "x",
                                                          "y", "KEY-8" + domain}));
    EXPECT_EQ(Export(), Export());
    EXPECT_EQ(Utf8(All()[0]->uid), "x");

    // Read back beside the appointments that it was written from, a UID made of a key is another's too.
    ASSERT_EQ(Import(Export()), ResultCode::Ok);
    std::vector<std::string> twice = uidsOf(Export());
    EXPECT_EQ(twice.size(), 16u);
    std::ranges::sort(twice);
    EXPECT_EQ(std::ranges::adjacent_find(twice), twice.end());
}

TEST_F(ICalExport, WritesOnlyValidItemsAndKeepsTheirSigns) {
    using enum Frequency;
    const std::tuple<Frequency, Longs, std::string> kCases[] = {
        {Weekly, {9, kMonday, 0, INT32_MIN}, "WEEKLY;INTERVAL=1;BYDAY=MO"},
        {Weekly, {9}, "WEEKLY;INTERVAL=1"},
        {Monthly,
         {-1, InMonth(2, kTuesday), InMonth(1, 9), 40, InMonth(-1, kFriday)},
         "MONTHLY;INTERVAL=1;BYDAY=+2TU,-1FR;BYMONTHDAY=-1"},
        {Yearly,
         {-Month(1), InYear(-1, kSunday, 10), -100, -Week(2)},
         "YEARLY;INTERVAL=1;BYDAY=-1SU,MO;BYYEARDAY=-100;BYMONTH=10,12;BYWEEKNO=-2"},
        {Yearly, {Week(20), Week(60)}, "YEARLY;INTERVAL=1;BYDAY=MO;BYWEEKNO=20"},  // the start's weekday
    };
    AddAllDay(1, March(3), March(3));
    for (const auto& [frequency, entries, expected] : kCases) {
        SetRule(1, frequency, entries);
        EXPECT_EQ(Line("RRULE:FREQ="), expected);
    }
}

class ICalRoundTrip : public ICalExport {
protected:
    int32_t Between(int32_t least, int32_t most) { return std::uniform_int_distribution(least, most)(random_); }
    int32_t EitherEnd(int32_t most) { return Between(1, most) * (Between(0, 1) ? 1 : -1); }

    Text RandomText() {
        const Texts pieces{u"n", u" ", u"\\", u",", u";", u":", u"\"", u"\r", u"\t", u"é", u"茶", u"🎵"};
        Text text = u"a";
        for (int32_t left = Between(0, 12); left > 0; --left) text += pieces[Between(0, pieces.size() - 1)];
        return text;
    }

    int32_t RandomEntry(Frequency frequency) {
        const int32_t weekday = Between(kMonday, kSunday), ordinal = Between(-5, 5), month = Between(1, 12);
        if (frequency == Frequency::Weekly) return weekday;
        if (frequency == Frequency::Monthly) return Between(0, 1) ? InMonth(ordinal, weekday) : EitherEnd(31);
        const int32_t week = Between(1, 53);
        return Longs{InYear(ordinal, weekday, month),
                     EitherEnd(366),
                     Month(month),
                     Week(week),
                     OnDay(EitherEnd(366), weekday),
                     YearlyEntryPack({.weekday = weekday, .week = week})}[Between(0, 5)];
    }

    // Never in the small hours, some of which the clocks skip.
    void AddRandom(int32_t key) {
        const Date start{Saturate<int16_t>(Between(1, 20)), Saturate<int16_t>(Between(1, 12)),
                         Saturate<int16_t>(Between(1971, 2100))};
        const Date end{Saturate<int16_t>(start.day + Between(1, 8)), start.month, start.year};
        const bool allDay = Between(0, 2) == 0;
        const int32_t time = allDay ? 0 : Between(Time(4), kLastSecondOfDay);
        Call(Cmd::AddAppointment, key, RandomText(), RandomText(), allDay, start, time, end, time);
        const std::string number = std::to_string(key);
        for (const auto property :
             {ApptProperty::Location, ApptProperty::Url, ApptProperty::Uid, ApptProperty::Method}) {
            // A UID that another appointment has too is another in the file.
            SetText(key, property,
                    RandomText() + (property == ApptProperty::Uid ? Text(number.begin(), number.end()) : u""));
        }
        Call(Cmd::SetAppointmentProperty, key, ApptProperty::Priority, 1.0 * Between(0, 9));
        Call(Cmd::SetAppointmentProperty, key, ApptProperty::Sequence, 1.0 * Between(0, INT32_MAX));

        const Frequency frequency{Between(0, ToNumber(Frequency::Yearly))};
        if (frequency == Frequency::None) return;
        Longs entries(frequency >= Frequency::Weekly ? Between(0, 5) : 0);
        std::ranges::generate(entries, [&] { return RandomEntry(frequency); });
        SetRule(key, frequency, entries);
        Call(Cmd::SetRecurrenceInterval, key, Between(1, 4));
        Call(Cmd::SetRecurrenceEnd, key, end);
        Call(Cmd::SetRecurrenceCount, key, Between(-3, 3));
        Call(Cmd::SetRecurrenceExceptions, key, Longs(Between(0, 2), host.Call(Cmd::ToTimestamp, end, time)));
    }

    // A yearly series of days of the year whose start they do not name comes back with its start's day among them,
    // and exceptions for the later days that this adds: its days are compared instead of its rule.
    static auto CarriedBesideTheRule(const Appointment& appt) {
        return std::tuple(When(appt), Utf8(appt.title.text), Utf8(appt.description.text), Utf8(appt.location),
                          Utf8(appt.url), Utf8(appt.uid), Utf8(appt.method), appt.priority, appt.sequence,
                          appt.rule.frequency, appt.rule.interval);
    }

    // The order of a rule's entries means nothing, nor does an entry given twice.
    static Longs DistinctEntries(const RecurrenceRule& rule) {
        Longs entries = ToLongs(rule.entries);
        std::ranges::sort(entries);
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        return entries;
    }

    // Everything that a file carries.
    static auto Carried(const Appointment& appt) {
        const RecurrenceRule& rule = appt.rule;
        return std::tuple(CarriedBesideTheRule(appt), rule.count, rule.until, DistinctEntries(rule),
                          ToLongs(rule.exceptions));
    }

private:
    std::mt19937 random_{5545};
};

// Other programs read these rules otherwise, and so would we in their files. Some entries have no RRULE at all: a
// month on the start's day beside a week on a weekday, days of the year on different weekdays beside one on any,
// weeks on different weekdays, and entries that name no day.
TEST_F(ICalRoundTrip, OurClampedDaysAndWeekNumbersSurvive) {
    constexpr int32_t kNoWeekday = 0, kSixthThursday = 6;
    const std::tuple<Date, Frequency, Longs> kCases[] = {
        {{31, 1, 2025}, Frequency::Monthly, {}},
        {{29, 2, 2024}, Frequency::Yearly, {}},
        {{14, 5, 2025}, Frequency::Yearly, {Week(20), InYear(1, kWednesday, 5)}},
        {{8, 1, 2024}, Frequency::Yearly, {Month(1), YearlyEntryPack({.weekday = kSunday, .week = 1})}},
        {{14, 5, 2025}, Frequency::Yearly, {OnDay(100, kMonday), OnDay(-20, kFriday), OnDay(50, kNoWeekday)}},
        {{14, 5, 2025},
         Frequency::Yearly,
         {YearlyEntryPack({.weekday = kMonday, .week = 4}), YearlyEntryPack({.weekday = kFriday, .week = 30})}},
        {{3, 4, 2025}, Frequency::Monthly, {InMonth(kSixthThursday, kThursday)}},
        {{3, 4, 2025}, Frequency::Weekly, {kNoWeekday}},
        {{14, 5, 2025}, Frequency::Yearly, {Week(20), INT32_MIN}},
        {{3, 4, 2025}, Frequency::Monthly, {InMonth(1, kThursday), INT32_MIN}},
    };
    for (const auto& [start, frequency, entries] : kCases) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        Add(1, {start, Time(10)}, {start, Time(11)});
        SetText(1, ApptProperty::Method, u"PUBLISH");
        SetRule(1, frequency, entries);
        ASSERT_EQ(Import(Export()), ResultCode::Ok);
        ASSERT_EQ(All().count, 2);
        EXPECT_EQ(Carried(*All()[1]), Carried(*All()[0])) << ToNumber(frequency);
    }
}

// A program that changes the RRULE of our file and keeps the entries beside it has its change shown; the entries in
// another program's file, or a list of them that holds anything but numbers of entries, are passed over.
TEST_F(ICalRoundTrip, TheEntriesBesideTheRuleAreTakenWhereTheyStillGiveIt) {
    const Longs entries{Month(1), YearlyEntryPack({.weekday = kSunday, .week = 1})};
    Add(1, {{8, 1, 2024}, Time(10)}, {{8, 1, 2024}, Time(11)});
    SetRule(1, Frequency::Yearly, entries);
    const Longs written = DistinctEntries(All()[0]->rule);
    const std::string file = Export();
    ASSERT_NE(file.find("\nX-VELTO-RECURRENCE-DAYS:"), file.npos);
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string copy = file;
        return copy.replace(copy.find(from), from.size(), to);
    };
    const std::pair<std::string, bool> kFiles[] = {
        {file, true},
        {edited(";BYWEEKNO=1", ";BYWEEKNO=2"), false},
        {edited(" Velto ", " Other "), false},
        {edited("RECURRENCE-DAYS:", "RECURRENCE-DAYS:x,"), false},
        {edited("RECURRENCE-DAYS:", "RECURRENCE-DAYS:-2147483649,"), false},
    };
    for (const auto& [changed, taken] : kFiles) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(changed), ResultCode::Ok);
        ASSERT_EQ(All().count, 1);
        EXPECT_EQ(DistinctEntries(All()[0]->rule) == written, taken) << changed;
    }
}

// Our entries name days on the clock of the area that wrote the file. Written at 20:00 in Los Angeles, each instance
// is on the next day in Berlin, even where the rule's days there are not those of any series, as the Saturday after
// the last Friday of a month is not always the last Saturday.
TEST_F(ICalRoundTrip, OurFileReadWhereItsDaysMoveShowsTheSameInstants) {
    constexpr int32_t kOn31st = 31;
    const std::tuple<Date, Frequency, Longs, int32_t> kCases[] = {
        {{14, 5, 2025}, Frequency::Yearly, {InYear(2, kWednesday, 5)}, 1},
        {{14, 5, 2025}, Frequency::Yearly, {Week(20)}, 1},
        {{7, 1, 2024}, Frequency::Yearly, {Month(1), Week(1)}, 1},
        {{31, 1, 2025}, Frequency::Monthly, {InMonth(-1, kFriday)}, 1},
        {{31, 1, 2025}, Frequency::Monthly, {kOn31st}, 1},
        {{2, 6, 2025}, Frequency::Weekly, {kMonday, kSunday}, 2},
    };
    for (const auto& [start, frequency, entries, interval] : kCases) {
        Call(Cmd::SetTimeZone, u"America/Los_Angeles");
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        Add(1, {start, Time(20)}, {start, Time(21)});
        SetRule(1, frequency, entries);
        Call(Cmd::SetRecurrenceInterval, 1, interval);
        Call(Cmd::SetRecurrenceCount, 1, 12);
        std::string nextDays;
        for (const std::string& day : Instances(*All()[0], true)) {
            const CalDate date = DateMake(std::stoi(day.substr(8)), std::stoi(day.substr(5, 2)), std::stoi(day));
            nextDays += Show({DateAddDays(date, 1), 0}).substr(0, day.size()) + "\n";
        }
        const std::string file = Export();
        Call(Cmd::SetTimeZone, u"Europe/Berlin");
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(file), ResultCode::Ok);
        // Those in the weeks when only one of the two zones keeps summer time are appointments of their own.
        EXPECT_EQ(Shown(true), nextDays) << file;
    }
}

TEST_F(ICalRoundTrip, RandomAppointmentsSurvive) {
    constexpr int32_t kCount = 100;
    for (const Text zone : {u"Europe/Berlin", u"America/Los_Angeles", u"Australia/Sydney"}) {
        Call(Cmd::SetTimeZone, zone);
        Call(Cmd::SetOption, AreaOption::ExportUtc, zone != u"Europe/Berlin");
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        for (int32_t key = 1; key <= kCount; ++key) AddRandom(key);

        ASSERT_EQ(Import(Export()), ResultCode::Ok);
        ASSERT_EQ(All().count, 2 * kCount);
        for (int32_t index = 0; index < kCount; ++index) {
            const Appointment &source = *All()[index], &back = *All()[kCount + index];
            EXPECT_EQ(CarriedBesideTheRule(back), CarriedBesideTheRule(source));
            EXPECT_EQ(Instances(back), Instances(source));
            // Only a series whose start its entries do not name comes back with a rule of its own: one more entry.
            const bool startNamed = DistinctEntries(back.rule).size() == DistinctEntries(source.rule).size() + 1;
            if (!startNamed) EXPECT_EQ(Carried(back), Carried(source));
        }
    }
}

}  // namespace
}  // namespace velto::test
