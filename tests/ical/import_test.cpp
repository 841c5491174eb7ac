// Importing iCalendar files.
#include "tests/ical/ical_fixture.h"

namespace velto::test {
namespace {

const std::string kMorning = "DTSTART:20240105T093000\nDTEND:20240105T100000\n";

class ICalImport : public ICalTest {
protected:
    const Appointment& ImportEvent(const std::string& lines) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        EXPECT_EQ(Import(File(Event(lines))), ResultCode::Ok) << lines;
        static const Appointment none;
        return All().empty() ? none : *All()[0];
    }

    static std::string Exceptions(const Appointment& appt) {
        std::string text;
        for (const Timestamp exception : appt.rule.exceptions) text += Show(DateFromSeconds(exception)) + ";";
        return text;
    }
};

TEST_F(ICalImport, ReadsTimesInEveryForm) {
    const std::pair<std::string, std::string> kCases[] = {
        {"DTSTART:20240105T083000Z\nDTEND;TZID=Mars;VALUE=DATE-TIME:20240705T083000Z",
         "2024-01-05 09:30:00 to 2024-07-05 10:30:00"},
        {"DTSTART:20240105T083000\nDTEND;TZID=:20240105T083000 ", "2024-01-05 08:30:00 to 2024-01-05 08:30:00"},
        {"DTSTART;TZID=GMT-0500:20240105T093000\nDTEND;X=\"a:;TZID=b\";TZID=\"US/Pacific\":20240105T093000",
         "2024-01-05 15:30:00 to 2024-01-05 18:30:00"},
        {"DURATION:P1DT12H\nDTSTART;TZID=UTC:20240105T080000\nDTEND:20240106",
         "2024-01-05 09:00:00 to 2024-01-06 21:00:00"},
        {"DTSTART:20240105\nDTEND;TZID=Asia/Tokyo:20240107", "2024-01-05 00:00:00 to 2024-01-06 23:59:59 all day"},
        {"DTSTART;VALUE=DATE:20240105\nDURATION:P1W", "2024-01-05 00:00:00 to 2024-01-11 23:59:59 all day"},
        {"DTSTART:20241027T004500Z\nDTEND:20241027T011500Z", "2024-10-27 02:45:00 to 2024-10-27 03:15:00"},
        {"DTSTART:20240105T090000\nDURATION:P99999999999999999999W", "2024-01-05 09:00:00 to 9999-12-31 23:59:59"},
    };
    for (const auto& [lines, expected] : kCases) EXPECT_EQ(When(ImportEvent(lines)), expected) << lines;

    for (const std::string start : {"DTSTART:19690720T201800Z", "DTSTART;TZID=US/Central:19690720T151800",
                                    "DTSTART;VALUE=DATE:19691231", "SUMMARY:No start"}) {
        EXPECT_EQ(ImportEvent(start + "\nDURATION:P2D").id, ApptId::None) << start;
    }
}

TEST_F(ICalImport, UnfoldsAndUnescapesTexts) {
    const Appointment& appt = ImportEvent(kMorning +
                                          "SUM\r\n MARY;LANGUAGE=de: Gr\xC3\r\n\t\xBC\r ße\n"
                                          "DESCRIPTION;ALTREP=\"cid:a;b\":a\\,b\\;c\\\\n\\N\\x: \\\n"
                                          "LOCATION-TYPE:office\nsummary:lower\nSEQUENCE:-3\nPRIORITY:4");
    EXPECT_EQ(Utf8(appt.title.text), " Grüße");
    EXPECT_EQ(Utf8(appt.description.text), "a,b;c\\n\rx: \\");
    EXPECT_EQ(Utf8(appt.location), "");
    EXPECT_EQ((Longs{appt.sequence, appt.priority}), (Longs{0, 4}));
    EXPECT_FALSE(appt.uid.empty());
}

TEST_F(ICalImport, ReadsRulesIntoEntries) {
    using enum Frequency;
    const std::tuple<std::string, Frequency, Longs> kCases[] = {
        {"BYDAY=MO,XX,,FR;WKST=SU;X-NEW=1;FREQ=WEEKLY", Weekly, {kMonday, kFriday}},
        {"FREQ=DAILY;BYDAY=MO,TU", Weekly, {kMonday, kTuesday}},
        {"FREQ=MONTHLY;BYDAY=2TU,-1FR,MO", Monthly, {InMonth(2, kTuesday), InMonth(-1, kFriday), InMonth(0, kMonday)}},
        {"FREQ=MONTHLY;BYMONTHDAY=15,-1,32,0", Monthly, {15, -1}},
        {"FREQ=MONTHLY;BYSETPOS=1,-2;BYDAY=TH", Monthly, {InMonth(1, kThursday), InMonth(-2, kThursday)}},
        {"FREQ=DAILY;BYMONTHDAY=1,24", Monthly, {1, 24}},
        {"FREQ=YEARLY;BYMONTH=3,10,3;BYDAY=-1SU,1MO",
         Yearly,
         {InYear(-1, kSunday, 3), InYear(1, kMonday, 3), InYear(-1, kSunday, 10), InYear(1, kMonday, 10)}},
        {"FREQ=YEARLY;BYDAY=-1FR,20MO",
         Yearly,
         {InYear(-1, kFriday, 12), OnDay(134, kMonday), OnDay(135, kMonday), OnDay(136, kMonday), OnDay(137, kMonday),
          OnDay(138, kMonday), OnDay(139, kMonday), OnDay(140, kMonday)}},
        {"FREQ=YEARLY;BYMONTHDAY=5;BYMONTH=1,7", Yearly, {Month(1), Month(7)}},
        {"FREQ=YEARLY;BYMONTH=2,12;BYMONTHDAY=24,-1", Yearly, {55, -307, -8, -1}},
        {"FREQ=YEARLY;BYYEARDAY=1,-100", Yearly, {1, -100}},
        {"FREQ=YEARLY;BYWEEKNO=1,20;BYDAY=FR", Yearly, {Week(1), Week(20)}},  // the start's weekday
        {"FREQ=YEARLY;BYWEEKNO=-1;BYDAY=MO,FR", Yearly, {-(Week(1) + OnDay(0, kMonday)), -Week(1)}},
        {"FREQ=YEARLY;BYYEARDAY=1,-100;BYDAY=SU", Yearly, {OnDay(1, kSunday), OnDay(-100, kSunday)}},
        {"FREQ=NEVER;BYDAY=MO", None, {}},
    };
    for (const auto& [value, frequency, entries] : kCases) {
        const RecurrenceRule& rule = ImportEvent(kMorning + "RRULE:" + value).rule;
        EXPECT_EQ(rule.frequency, frequency) << value;
        EXPECT_EQ(ToLongs(rule.entries), entries) << value;
    }
}

// A value named twice, in its list or in a part given twice, is that value once, and so it comes back from our file.
TEST_F(ICalImport, AValueNamedTwiceIsThatValueOnce) {
    const std::tuple<std::string, std::string, std::string> kCases[] = {
        {"FREQ=WEEKLY", "BYDAY", "MO,FR"},
        {"FREQ=MONTHLY", "BYDAY", "2TU,-1FR"},
        {"FREQ=MONTHLY", "BYMONTHDAY", "15,-1"},
        {"FREQ=DAILY", "BYMONTHDAY", "1,24"},
        {"FREQ=YEARLY;BYDAY=-1SU", "BYMONTH", "3,10"},
        {"FREQ=YEARLY", "BYYEARDAY", "10,-100"},
        {"FREQ=YEARLY", "BYWEEKNO", "3,-1"},
        {"FREQ=MONTHLY;BYDAY=TH", "BYSETPOS", "1,-2"},
    };
    const auto entriesOf = [](const Appointment& appt) {  // in any order
        Longs entries = ToLongs(appt.rule.entries);
        std::ranges::sort(entries);
        return entries;
    };
    for (const auto& [rule, part, values] : kCases) {
        const std::string once = rule + ";" + part + "=" + values;
        const std::string first = values.substr(0, values.find(','));
        const Longs entries = entriesOf(ImportEvent(kMorning + "RRULE:" + once));
        ASSERT_FALSE(entries.empty()) << once;
        const std::string twice[] = {rule + ";" + part + "=" + first + "," + values, once + ",+" + first,
                                     once + ";" + part + "=" + first, rule + ";" + part + "=" + values + "," + values};
        for (const std::string& value : twice) {
            EXPECT_EQ(entriesOf(ImportEvent(kMorning + "RRULE:" + value)), entries) << value;
            ASSERT_EQ(Import(Export()), ResultCode::Ok);
            EXPECT_EQ(Instances(*All()[1]), Instances(*All()[0])) << value;
            // The start on the 5th, which BYYEARDAY does not name, is written as one more day of the year.
            if (part != "BYYEARDAY") EXPECT_EQ(entriesOf(*All()[1]), entries) << value;
        }
    }
}

TEST_F(ICalImport, MovesASeriesIntoTheAreasZone) {
    const Appointment& appt = ImportEvent(
        "EXDATE;TZID=US/Pacific:20240114T170000,20240121T170000,\nEXDATE:20240129T010000Z,19600101\n"
        "RRULE:FREQ=WEEKLY;COUNT=3;INTERVAL=2;UNTIL=20241231T233000Z;BYDAY=WE,SU\n"
        "DTSTART;TZID=US/Pacific:20240107T170000\nDURATION:PT1H");
    // Its Sundays become Mondays that start the area's weeks, and its Wednesdays the Thursdays of the week before:
    // every two weeks no longer, but every day of the file is shown, up to the last on 22 December in Pacific time.
    // Of the exceptions, only 21 January names an instance.
    const auto day = [](CalDate date) { return Show({date, 0}).substr(0, 10); };
    std::vector<std::string> expected{"2024-01-08"};
    for (CalDate thursday{18, 1, 2024}; DateDaysBetween(thursday, {19, 12, 2024}) >= 0;
         thursday = DateAddDays(thursday, 2 * kDaysPerWeek)) {
        expected.push_back(day(thursday));
        if (thursday.month > 1) expected.push_back(day(DateAddDays(thursday, 4)));
    }
    // In the weeks between the two zones' changes of clocks, at 01:00 in appointments of their own.
    std::vector<std::string> shown;
    std::istringstream lines(Shown(true));
    for (std::string line; std::getline(lines, line);) shown.push_back(line);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(When(appt), "2024-01-08 02:00:00 to 2024-01-08 03:00:00");
}

TEST_F(ICalImport, AMovedInstanceLeavesOnlyASeriesOfItsFile) {
    const auto moved = [](const std::string& uid, const std::string& original, const std::string& status = "") {
        return Event("UID:" + uid + "\nDTSTART:20250310T120000\nDURATION:PT1H\nRECURRENCE-ID:" + original + status);
    };
    const std::string cancelled = "\nSTATUS:CANCELLED";
    const std::string series = Event("UID:a\n" + kMorning + "RRULE:FREQ=DAILY;COUNT=5");
    ASSERT_EQ(Import(File(moved("a", "20250106T083000Z") + moved("b", "20250107T083000Z") + moved("a", "2025") +
                          moved("c", "20250107T083000Z", cancelled) + series + moved("a", "20250108T083000Z") +
                          moved("a", "20250109T083000Z", cancelled) + moved("a", "2025", cancelled))),
              ResultCode::Ok);
    ASSERT_EQ(All().count, 5);  // no cancelled instance is an appointment, with its series or without
    // Beside a start without a zone, the times keep their hours and leave their zone aside.
    EXPECT_EQ(Exceptions(*All()[3]), "2025-01-06 08:30:00;2025-01-08 08:30:00;2025-01-09 08:30:00;");
    EXPECT_EQ(Utf8(All()[0]->uid), "a");  // imported as an appointment of its own

    ASSERT_EQ(Import(File(moved("a", "20250110T083000Z") + moved("a", "20250107T083000Z", cancelled))), ResultCode::Ok);
    EXPECT_EQ(All().count, 6);
    EXPECT_EQ(Exceptions(*All()[3]), "2025-01-06 08:30:00;2025-01-08 08:30:00;2025-01-09 08:30:00;");
}

TEST_F(ICalImport, MonthlyDaysFollowTheStartOverMidnight) {
    const std::tuple<std::string, std::string, Longs> kCases[] = {
        {"US/Pacific:20240115T170000", "BYMONTHDAY=1,15,-1,-27", {2, 16, 1, -26}},
        // Midnight in Berlin's summer, which most instances have, and 23:00 the day before in its winter.
        {"Asia/Tokyo:20240115T070000", "BYMONTHDAY=1,15,-1,-27", {1, 15, -1, -27}},
        {"US/Pacific:20240114T170000", "BYDAY=SU", {InMonth(0, kMonday)}},
    };
    for (const auto& [start, days, entries] : kCases) {
        const RecurrenceRule& rule =
            ImportEvent("DTSTART;TZID=" + start + "\nDURATION:PT1H\nRRULE:FREQ=MONTHLY;" + days).rule;
        EXPECT_EQ(rule.frequency, Frequency::Monthly) << start;
        EXPECT_EQ(ToLongs(rule.entries), entries) << start;
    }
}

TEST_F(ICalImport, OtherComponentsLeaveTheEventsAlone) {
    const std::string noise =
        "UID:other\nDTSTART:bad\nDURATION:PT5M\nRRULE:FREQ=DAILY\nLOCATION:x\nURL:x\nPRIORITY:1\n";
    std::string blocks;
    for (const std::string name : {"VALARM", "VTODO", "VTIMEZONE"}) {
        blocks += "BEGIN:" + name + "\n" + noise + "END:" + name + "\n";
    }
    const std::string event = Event(kMorning + "UID:mine\n" + blocks + "BEGIN:VALARM");
    EXPECT_EQ(Import(File(blocks + event + event) + File(event)), ResultCode::Ok);
    ASSERT_EQ(All().count, 3);
    for (const Appointment* appt : All()) {
        EXPECT_EQ(When(*appt), "2024-01-05 09:30:00 to 2024-01-05 10:00:00");
        EXPECT_EQ(Utf8(appt->uid) + Utf8(appt->location) + Utf8(appt->url), "mine");
        EXPECT_EQ((Longs{appt->priority, appt->sequence, ToNumber(appt->rule.frequency)}), (Longs{0, 1, 0}));
    }
}

TEST_F(ICalImport, AFaultTakesBackEverything) {
    const std::string open = "BEGIN:VCALENDAR\n";
    const std::string inEvent = open + "BEGIN:VEVENT\n";
    const std::pair<std::string, int32_t> kCases[] = {
        {open + open, -1001},
        {inEvent + "BEGIN:VEVENT", -1002},
        {inEvent + "DTSTART:2024", -1003},
        {inEvent + "DTSTART;VALUE=DATE:2024-1-5", -1003},
        {inEvent + "DTEND:20230229T100000Z", -1003},
        {inEvent + "DTEND:20230228T250000", -1003},
        {inEvent + "EXDATE:20240105,,20240106", -1003},
        {inEvent + "RRULE:FREQ=DAILY;UNTIL=soon", -1003},
        {"BEGIN:VEVENT", -1005},
        {"EXDATE:20240105", -1005},
        {"END:VCALENDAR", -1005},
        {open + "END:VEVENT", -1006},
        {open + "LOCATION:x", -1006},
        {inEvent + "END:VCALENDAR", -1007},
        {inEvent, -1007},
        {inEvent + "DURATION:PT0S", -1008},
        {inEvent + "DURATION:1D", -1008},
        {open + Event("DTSTART:19700101\nDURATION:P1D"), -1009},
        {open + Event("DTSTART:20240105\nDTEND:20240104"), -1010},
        {open, -1011},
        {open + "END:VTIMEZONE", -1013},
        {open + "BEGIN:STANDARD", -1013},
        {open + "BEGIN:VTIMEZONE\nTZNAME:CET", -1014},
        {inEvent + "DTSTART;TZID=Mars:20240105T093000", -1017},
        {inEvent + "BEGIN:VALARM\nBEGIN:VALARM", -1018},
        {inEvent + "SEQUENCE:2147483648", -1019},
    };
    const std::string good = File(Event(kMorning));
    Import(good);
    for (const auto& [fault, code] : kCases) {
        EXPECT_EQ(ToNumber(Import(good + fault)), code) << fault;
        EXPECT_EQ(TakeFailures(), std::vector{ResultCode{code}});
        ASSERT_EQ(All().count, 1);
    }
    Import(good);
    EXPECT_EQ((Longs{All()[0]->key, All()[1]->key}), (Longs{-101, -102 - int32_t{std::ssize(kCases)}}));
}

TEST_F(ICalImport, NeedsTheCalendarAndAZone) {
    EXPECT_EQ(Call(Cmd::ImportICalendar, Blob{}, 7), ResultCode::BadCalendar);
    Call(Cmd::AddCalendar, 7);
    EXPECT_EQ(Call(Cmd::ImportICalendar, Blob{File(Event(kMorning))}, 7), 0);
    EXPECT_EQ(All()[0]->calendarId, 7);

    Call(Cmd::SetTimeZone, u"UTC");
    EXPECT_EQ(Import(""), ResultCode::Ok);
    EXPECT_EQ(Import(File("")), ResultCode::ICalAreaZoneNotSet);
}

TEST_F(ICalImport, ReadsAFileInTheMannerOfOutlook) {
    ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/outlook.ics")), ResultCode::Ok);
    // Most of the review's instances fall after Berlin's clocks have changed too, an hour later than the first, which
    // is shown apart at its own time; the series starts at the next instance that the file does not leave out.
    ASSERT_EQ(All().count, 3);
    const Appointment& first = *All()[1];
    EXPECT_EQ(When(first), "2025-03-11 15:00:00 to 2025-03-11 16:30:00");
    EXPECT_EQ(Utf8(first.title.text), "Budget review");
    const Appointment& review = *All()[0];
    EXPECT_EQ(When(review), "2025-05-13 16:00:00 to 2025-05-13 17:30:00");
    EXPECT_EQ(Utf8(review.title.text), "Budget review");
    EXPECT_EQ(Utf8(review.description.text),
              "Agenda:\r1. Costs, by quarter\r2. Whatever else comes up before the meeting");
    EXPECT_EQ(ToLongs(review.rule.entries), Longs{InMonth(2, kTuesday)});
    EXPECT_EQ(review.rule.count, 4);
    EXPECT_EQ(Utf8(review.extraText), "20250301T120000Z");
    EXPECT_EQ(Exceptions(review), "2025-06-10 16:00:00;");
    EXPECT_EQ(When(*All()[2]), "2025-05-12 00:00:00 to 2025-05-12 23:59:59 all day");
    EXPECT_EQ(ToLongs(All()[2]->rule.entries), Longs{Month(5)});
}

TEST_F(ICalImport, ReadsAFileInTheMannerOfGoogleCalendar) {
    ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/google.ics")), ResultCode::Ok);
    ASSERT_EQ(All().count, 2);
    EXPECT_EQ(When(*All()[1]), "2025-07-04 19:00:00 to 2025-07-04 21:00:00");
    EXPECT_EQ(Utf8(All()[1]->location), "Café Süd, Hauptstraße 1");

    // Of the week's Monday, Wednesday and Friday, the second is left out.
    Svg();
    std::vector<std::string> shown;
    for (const Appointment* appt : All()) {
        if (appt->occurrence != 0) shown.push_back(When(*appt));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2025-03-10 09:15:00 to 2025-03-10 09:30:00",
                                               "2025-03-14 09:15:00 to 2025-03-14 09:30:00"}));
}

TEST_F(ICalImport, ReadsAFileInTheMannerOfAppleCalendar) {
    ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/apple.ics")), ResultCode::Ok);
    ASSERT_EQ(All().count, 1);
    const Appointment& choir = *All()[0];
    EXPECT_EQ(When(choir), "2025-03-28 19:30:00 to 2025-03-28 21:00:00");
    EXPECT_EQ(Utf8(choir.title.text), "Choir 🎵");
    EXPECT_EQ(Utf8(choir.uid), "5B0C7E52-1D3A-4F69-8A10-77C2E9D4B001");
    EXPECT_EQ(Utf8(choir.url), "https://example.org/choir?parts=1,2");
    EXPECT_EQ(ToLongs(choir.rule.entries), Longs{InMonth(-1, kFriday)});
    EXPECT_EQ(choir.rule.until, (CalDate{30, 11, 2025}));
}

// In the manner of each program, one file for each of the ways in which their readings of a file have differed from
// ours: instances moved or cancelled by an event of their own, before or after their series, a RANGE among them, a
// cancelled one without its series; an UNTIL that another zone puts early on its day, or that is exactly the last
// start; the 29th to 31st of a month, and 29 February, which not every month and year has; zones renamed since our
// catalogue was made; times of another zone in the hour that its clocks skip or repeat.
TEST_F(ICalImport, FilesMeanTheSameAsToTheProgramsThatWroteThem) {
    for (const std::string sample :
         {"outlook", "google", "apple", "outlook_moved", "google_series", "google_cancelled", "apple_moved",
          "velto_utc", "outlook_first", "google_until", "apple_until", "clock_changes", "thunderbird"}) {
        const Listed expected = Expected(sample);
        Call(Cmd::SetTimeZone, expected.zone);
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + sample + ".ics")), ResultCode::Ok) << sample;
        EXPECT_EQ(Shown(expected.daysOnly), expected.lines) << sample;
    }
    EXPECT_EQ(Utf8(All()[0]->title.text), " - sprint review (draft)");  // as typed
    EXPECT_EQ(Utf8(All()[0]->description.text), " Notes are in the shared folder.");
}

// Zones named as programs name them today, and events without an end: anniversaries and holidays on a day, which last
// that day, and reminders at a time of day, which end when they start.
TEST_F(ICalImport, ZoneNamesAndEventsWithoutAnEndMeanWhatTheyMeanElsewhere) {
    for (const std::string sample : {"zone_names", "no_end"}) {
        const Listed expected = Expected(sample);
        Call(Cmd::SetTimeZone, expected.zone);
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + sample + ".ics")), ResultCode::Ok) << sample;
        EXPECT_EQ(Shown(), expected.lines) << sample;
    }
    EXPECT_TRUE(All()[0]->allDay);
    EXPECT_FALSE(All()[2]->allDay);

    // The area may be in a zone of one offset, and its file says so.
    Call(Cmd::SetTimeZone, u"Etc/GMT-3");
    EXPECT_EQ(When(ImportEvent("DTSTART:20250101T090000Z\nDURATION:PT1H")),
              "2025-01-01 12:00:00 to 2025-01-01 13:00:00");
    EXPECT_NE(Export().find("\nDTSTART;TZID=Etc/GMT-3:20250101T120000\r\n"), std::string::npos);

    // Some programs put a prefix of their own before the name, and the zone is the one that the name ends with.
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    const std::pair<std::string, std::string> kPrefixed[] = {
        {"/mozilla.org/20070129_1/America/New_York", "2025-07-15 15:00:00"},
        {"/Europe/Stockholm", "2025-07-15 09:00:00"},
        {"posix/Europe/Vaduz", "2025-07-15 09:00:00"},
        {"/citadel.org/20250101_1/America/Ciudad_Juarez", "2025-07-15 17:00:00"},
        {std::string(100000, '/') + "Asia/Saigon", "2025-07-15 04:00:00"},
    };
    for (const auto& [zone, start] : kPrefixed) {
        EXPECT_EQ(When(ImportEvent("DTSTART;TZID=" + zone + ":20250715T090000")), start + " to " + start);
    }
    for (const std::string zone : {"posix/Mars", "/mozilla.org/20070129_1/", "America/New_York/", "/"}) {
        EXPECT_EQ(Import(File(Event("DTSTART;TZID=" + zone + ":20250715T090000"))), ResultCode::ICalUnknownZone);
    }
}

// rules.ics holds rules, chosen at random by tools/random_rules.py, of the shapes that entries can hold only in some
// way of their own: a daily rule limited by days of the month and months, weeks counted from either end and with
// weekdays, days of the year with weekdays, the n-th weekday of a year, positions among days, months and one weekday,
// lists that limit each other, and monthly and yearly days that the area's zone moves to the next day.
// whole_rules.ics holds rules that no series holds as they stand, such as the last working day of each month, some of
// them with a first instance that is left out, cancelled or moved, series from before 1970, beside single events
// outside the dates, and weekdays at 17:15 in New York, which are at 23:15 in Berlin but in the weeks between the two
// zones' changes of clocks; and series whose last instance falls in such weeks, from New York and the Chatham Islands.
TEST_F(ICalImport, ReadsRulesOfEveryShapeAsOtherProgramsDo) {
    for (const std::string sample : {"rules", "whole_rules"}) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(ReadSourceFile("tests/ical/samples/" + sample + ".ics")), ResultCode::Ok);
        EXPECT_EQ(Shown(), Expected(sample).lines) << sample;
    }
}

}  // namespace
}  // namespace velto::test
