// The recipes of the guide, taken step by step as a 4D method takes them.
#include "tests/interaction/input_test.h"

namespace velto::test {
namespace {

using enum AreaEvent;
using Codes = std::vector<ResultCode>;

constexpr int32_t kOwnCalendar = 2;
constexpr host::Event kDeleteKey{.code = EventCode::Key, .key = 149};

// The order of the two events matters: keys are expected to be given in file order, so Fair
// becomes -101 and Call becomes -102. Fair has only a date and no end, while Call has UTC times,
// so one import covers both kinds of start.
const std::string kTwoEvents =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nUID:fair@example.com\r\nDTSTART;VALUE=DATE:20250311\r\nSUMMARY:Fair\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:call@example.com\r\nDTSTART:20250312T090000Z\r\nDTEND:20250312T100000Z\r\n"
    "SUMMARY:Call\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class Recipes : public InputTest {
protected:
    Longs KeysOf(int32_t calendar) {
        Longs keys;
        Call(Cmd::GetAppointmentIds, calendar, &keys);
        return keys;
    }
    // GetAppointmentProperty takes a number, a text and a date output whichever property is asked
    // for. The caller picks the field that fits the property, as TextOf and DateOf do.
    struct Value {
        double number = 0;
        Text text;
        Date date;
    };
    Value PropertyOf(int32_t key, ApptProperty property) {
        Value value;
        Call(Cmd::GetAppointmentProperty, key, property, &value.number, &value.text, &value.date);
        return value;
    }
    Text TextOf(int32_t key, ApptProperty property) { return PropertyOf(key, property).text; }
    Date DateOf(int32_t key, ApptProperty property) { return PropertyOf(key, property).date; }
    // Returns the plain number of the result, so callers compare it with 0 or with ToNumber of a
    // code, not with a ResultCode.
    int32_t Import(const std::string& file, int32_t calendar) {
        return Call(Cmd::ImportICalendar, Blob{file}, calendar);
    }
};

TEST_F(Recipes, ANewAreaNeedsFewerHoursInSightForADayWindow) {
    // A fresh area takes the place of the fixture's, so the values read next are what an area
    // starts with.
    area = host.CreateArea({.rect = {0, 0, 600, 800}});
    Longs highlights;
    Call(Cmd::GetTimeHighlightIds, 0, &highlights);
    int32_t start = 0, end = 0;
    Call(Cmd::GetTimeHighlight, &start, &end);
    EXPECT_EQ(highlights.size(), 1u);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(9), Time(18)));
    EXPECT_EQ(Call(Cmd::GetVisibleHours), 12);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(8));

    // The window from 8 to 18 is 10 hours long, fewer than the 12 hours in sight, so it is
    // refused. With 10 hours in sight the same window just fits, which is why SetVisibleHours has
    // to come before the second try.
    EXPECT_EQ(Call(Cmd::SetDayWindow, Time(8), Time(18)), ResultCode::BadRange);
    Call(Cmd::SetVisibleHours, 10);
    EXPECT_EQ(Call(Cmd::SetDayWindow, Time(8), Time(18)), ResultCode::Ok);
    Call(Cmd::SetTimeHighlight, Time(8), Time(17));
    Call(Cmd::GetTimeHighlight, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(8), Time(17)));
}

TEST_F(Recipes, AnImportNeedsTheZoneAndKeepsItsCalendarAcrossReloads) {
    const std::string dateOnly =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250311\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const std::string floating =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20250311T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    EXPECT_EQ(Call(Cmd::SetTimeZone, u"UTC"), ResultCode::Ok);
    // Even the file with nothing but a date is refused while the area has no zone. The three
    // refusals are left to be collected by TakeFailures at the end of the test.
    for (const std::string& file : {kTwoEvents, dateOnly, floating}) {
        EXPECT_EQ(Import(file, kDefaultCalendarId), ToNumber(ResultCode::ICalAreaZoneNotSet));
    }

    EXPECT_EQ(Call(Cmd::SetTimeZone, u"Europe/Berlin"), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::AddCalendar, kOwnCalendar), 0);
    const int32_t before = Call(Cmd::CountAppointments);
    // Text that is no calendar also returns 0, so the result alone does not tell whether anything
    // was imported. The count of appointments has to be compared as well.
    EXPECT_EQ(Import("Dear all, the fair is on Tuesday.\r\n", kOwnCalendar), 0);
    EXPECT_EQ(Call(Cmd::CountAppointments), before);

    EXPECT_EQ(Import(kTwoEvents, kOwnCalendar), 0);
    EXPECT_EQ(KeysOf(kOwnCalendar), (Longs{-101, -102}));
    EXPECT_EQ(TextOf(-101, ApptProperty::Title), Text(u"Fair"));
    EXPECT_EQ(TextOf(-102, ApptProperty::Uid), Text(u"call@example.com"));
    // This event has no UID and is still taken. Its key carries on from the import before it, -103
    // after -102, and does not start again at -101.
    EXPECT_EQ(Import(dateOnly, kOwnCalendar), 0);
    EXPECT_EQ(KeysOf(kOwnCalendar), (Longs{-101, -102, -103}));

    // No handler set in this test adds the imported appointments again, yet they keep their
    // calendar and keys through the reload, while the default calendar ends up empty.
    Call(Cmd::Reload);
    EXPECT_EQ(KeysOf(kOwnCalendar), (Longs{-101, -102, -103}));
    EXPECT_EQ(KeysOf(kDefaultCalendarId), Longs{});
    // Exactly the three refusals from the start of the test: neither the text without a calendar
    // nor the later imports and the reload reported a failure.
    EXPECT_EQ(TakeFailures(), Codes(3, ResultCode::ICalAreaZoneNotSet));
}

// "UTC" leaves the area without a zone; an area that keeps UTC names it as a zone.
TEST_F(Recipes, AnAreaInUtcImportsWithItsZoneNamed) {
    EXPECT_EQ(Call(Cmd::SetTimeZone, u"Etc/UTC"), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::AddCalendar, kOwnCalendar), 0);
    EXPECT_EQ(Import(kTwoEvents, kOwnCalendar), 0);
    EXPECT_EQ(KeysOf(kOwnCalendar), (Longs{-101, -102}));
    // Call starts at 090000Z, and in a UTC area nothing is shifted: 9 * 3600 = 32400 seconds after
    // midnight.
    EXPECT_EQ(PropertyOf(-102, ApptProperty::StartTime).number, 9 * 3600);
    EXPECT_EQ(TakeFailures(), Codes{});
}

TEST_F(Recipes, ASeriesReadBackIsTheSameAfterAReload) {
    Show(ViewKind::Days);
    Call(Cmd::SetRecurrenceFrequency, kMeeting, Frequency::Weekly);
    Call(Cmd::SetRecurrenceInterval, kMeeting, 2);
    Call(Cmd::SetRecurrenceEnd, kMeeting, Date{30, 6, 2025});
    Call(Cmd::SetRecurrenceDays, kMeeting, Longs{2, 4});
    // An exception is given as the timestamp of an occurrence's start, not as a date. The meeting
    // starts on 11 March at 10:00, and the occurrence left out here is the one on 13 March at the
    // same time.
    const int32_t secondStart = host.Call(Cmd::ToTimestamp, March(13), Time(10));
    Call(Cmd::SetRecurrenceExceptions, kMeeting, Longs{secondStart});

    // The defaulted comparison covers every field, so a setting added here is compared after the
    // reload without further code, provided that read fills it and the Reload handler writes it
    // back.
    struct Series {
        int32_t frequency, interval, count;
        Date until;
        Longs days, exceptions;
        bool operator==(const Series&) const = default;
    };
    const auto read = [&] {
        // The braces fill the fields in the order of their declaration, from frequency to until.
        // The two lists come back through pointers and are filled afterwards.
        Series series{Call(Cmd::GetRecurrenceFrequency, kMeeting), Call(Cmd::GetRecurrenceInterval, kMeeting),
                      Call(Cmd::GetRecurrenceCount, kMeeting), Call(Cmd::GetRecurrenceEnd, kMeeting).date()};
        Call(Cmd::GetRecurrenceDays, kMeeting, &series.days);
        Call(Cmd::GetRecurrenceExceptions, kMeeting, &series.exceptions);
        return series;
    };
    const auto occurrences = [&] {
        std::vector<Date> starts;
        // With two days in every second week, eight occurrences reach early May at the latest,
        // well before the series ends on 30 June.
        for (int32_t occurrence = 1; occurrence <= 8; ++occurrence) {
            Date date;
            int32_t time = 0;
            Call(Cmd::GetOccurrenceDates, kMeeting, occurrence, &date, &time);
            starts.push_back(date);
        }
        return starts;
    };
    const Series kept = read();
    const std::vector<Date> shown = occurrences();
    // Stops the test if the exception was not taken at the start; otherwise two series without it
    // would compare equal and prove nothing.
    ASSERT_EQ(kept.exceptions, Longs{secondStart});

    // Runs for every event the area sends, so anything but Reload is answered with 0 at once. The
    // appointment is added first because the recurrence commands after it address it by its key.
    react = [&](const host::MethodCall& call) {
        if (call.event != ToNumber(Reload)) return 0;
        Call(Cmd::AddAppointment, kMeeting, u"Meeting", u"", false, March(11), Time(10), March(11), Time(14), 1);
        Call(Cmd::SetRecurrenceFrequency, kMeeting, kept.frequency);
        Call(Cmd::SetRecurrenceInterval, kMeeting, kept.interval);
        Call(Cmd::SetRecurrenceCount, kMeeting, kept.count);
        Call(Cmd::SetRecurrenceEnd, kMeeting, kept.until);
        Call(Cmd::SetRecurrenceDays, kMeeting, kept.days);
        Call(Cmd::SetRecurrenceExceptions, kMeeting, kept.exceptions);
        return 0;
    };
    Call(Cmd::Reload);
    EXPECT_EQ(read(), kept);
    EXPECT_EQ(occurrences(), shown);
    EXPECT_EQ(TakeFailures(), Codes{});
}

// A UID given back after each reload names the same event in each export; one left to the area is new each time.
TEST_F(Recipes, AUidGivenBackKeepsTheExportNamingTheSameEvent) {
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    // Lives outside the loop, so the UID kept in the first pass is still there in the second. If
    // the first pass sees A and then B, B is stored, and both reloads of the second pass give B
    // back.
    Text stored;
    for (const bool givesItBack : {false, true}) {
        std::vector<Text> uids;
        react = [&](const host::MethodCall& call) {
            if (call.event != ToNumber(Reload)) return 0;
            Call(Cmd::AddAppointment, 1, u"Meeting", u"", false, March(11), Time(10), March(11), Time(11), 0);
            if (givesItBack && !stored.empty()) {
                Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Uid, 0, stored, Date{});
            } else {
                stored = TextOf(1, ApptProperty::Uid);
            }
            return 0;
        };
        // Two reloads are the least that can show whether the UID stays the same. The handler has
        // added the appointment by the time the export is read.
        for (int32_t reload = 0; reload < 2; ++reload) {
            Call(Cmd::Reload);
            Text file;
            Call(Cmd::ExportICalendarText, kDefaultCalendarId, &file);
            uids.push_back(TextOf(1, ApptProperty::Uid));
            EXPECT_NE(file.find(u"UID:" + uids.back()), Text::npos);
        }
        // The two UIDs must differ when the area chose them and match when the method gave one
        // back, so one comparison serves both passes.
        EXPECT_EQ(uids[0] == uids[1], givesItBack);
    }
}

// A database that ends an all-day appointment at midnight of the next day gives the day before.
TEST_F(Recipes, AnAllDayAppointmentEndsOnItsLastDay) {
    // The times of an all-day appointment do not count, but its end date does. Ending at 0:00 on
    // 12 March still takes in the whole of the 12th, so this one lasts two days.
    Call(Cmd::AddAppointment, 1, u"Fair", u"", true, March(11), Time(10), March(12), Time(0), 0);
    Call(Cmd::AddAppointment, 2, u"Fair", u"", true, March(11), Time(0), Date{11, 3, 2025}, Time(0), 0);
    EXPECT_EQ(DateOf(1, ApptProperty::EndDate), March(12));
    EXPECT_EQ(DateOf(2, ApptProperty::EndDate), March(11));
    const DateTimeSpan& twoDays = ApptFindByKey(Record(), 1)->span;
    const DateTimeSpan& oneDay = ApptFindByKey(Record(), 2)->span;
    EXPECT_EQ(std::pair(twoDays.startSeconds, twoDays.endSeconds), std::pair(0, Time(23, 59, 59)));
    // The end is the last second of the last day, not the midnight after it, hence the 1 taken
    // off: 2 * 86400 - 1 = 172799 seconds for two days and 86399 for one.
    EXPECT_EQ(int64_t{twoDays.end} - twoDays.start, 2 * kSecondsPerDay - 1);
    EXPECT_EQ(int64_t{oneDay.end} - oneDay.start, kSecondsPerDay - 1);
}

TEST_F(Recipes, TheMethodAnswersCreatedDeletingLinkCreatedAndBeforeMove) {
    constexpr int32_t kDrawnKey = 50;
    Show(ViewKind::Days);
    // The answer to Created is the key of the new appointment, and 0 drops it. The 0 has to come
    // first: once 50 exists, a refused drag could no longer be told by its absence.
    for (const int32_t answer : {0, kDrawnKey}) {
        Answer(Created, answer);
        Play({At(12, Time(9)), {At(12, Time(11))}});
        EXPECT_EQ(Call(Cmd::AppointmentExists, kDrawnKey), answer == kDrawnKey);
    }
    // Here 1 keeps the appointment and 0 lets it go. The refusal is tried first because the second
    // pass needs kReview to be still there.
    for (const int32_t answer : {1, 0}) {
        Answer(Deleting, answer);
        // The key event names no appointment, so kReview is pressed first to make it the one that
        // is deleted.
        Play({On(kReview)});
        host.Send(area, kDeleteKey);
        EXPECT_EQ(ValuesOf(Deleting), Longs{kReview});
        EXPECT_EQ(Call(Cmd::AppointmentExists, kReview), answer == 1);
    }
    const std::string before = Describe(kMeeting);
    // The answer 1 stops a move by a whole day before it takes effect: the meeting is unchanged
    // and no Moved follows.
    Answer(BeforeMove, 1);
    Play({On(kMeeting), {Later(On(kMeeting), Time(24))}});
    EXPECT_EQ(Describe(kMeeting), before);
    EXPECT_EQ(ValuesOf(Moved), Longs{});

    Show(ViewKind::Gantt);
    // As with Created, 0 drops the new link and another number keeps it. The count is read anew in
    // each pass, so the expected growth is 0 and then 1.
    for (const int32_t answer : {0, kLink + 1}) {
        const int32_t links = Record().links.count;
        Answer(LinkCreated, answer);
        // Pulling from the end of one appointment to the start of another is what makes the link
        // FinishToStart. The event carries the appointment pulled from, then the one dropped on,
        // then the type.
        Play({On(kHoliday, DragKind::EndEdge), {On(kMeeting, DragKind::StartEdge)}, true});
        const host::MethodCall created = Last(LinkCreated);
        EXPECT_EQ(std::tuple(created.value, created.first, created.second),
                  std::tuple(kHoliday, kMeeting, ToNumber(LinkType::FinishToStart)));
        EXPECT_EQ(Record().links.count, links + (answer != 0));
    }
}

TEST_F(Recipes, APictureToPrintShowsWhatWasAddedAfterItsDays) {
    const int32_t sheet = host.Call(Cmd::CreateOffscreenArea, 1000, 700);
    // The sheet is a second area, so its handle is passed with each command in place of the
    // fixture's area.
    const auto sheetCall = [&](Cmd command, const auto&... arguments) {
        return host.Call(command, sheet, arguments...);
    };
    // Added before the view and the date are set, this appointment is gone by the time of the
    // export. The one added after them stays, so the days have to be chosen before anything is
    // added.
    sheetCall(Cmd::AddAppointment, 2, u"Lost", u"", true, March(10), 0, March(10), 0, 0);
    sheetCall(Cmd::SetView, ViewKind::Month);
    sheetCall(Cmd::SetDisplayedDate, Date{1, 3, 2025});
    sheetCall(Cmd::AddAppointment, 1, u"Fair", u"", true, March(11), 0, March(12), 0, 0);
    sheetCall(Cmd::SetOption, AreaOption::ExportWidth, 2000);
    sheetCall(Cmd::SetOption, AreaOption::ExportHeight, 1400);
    // Emptied first, so that the size checked below can come only from this export.
    host.xml.lastExported = {};
    sheetCall(Cmd::ExportPicture, ImageKind::Svg, 0, 0);
    const host::XmlElement& svg = host.xml.lastExported;
    EXPECT_EQ(std::pair(svg.Number("width"), svg.Number("height")), std::pair(2000.0, 1400.0));
    EXPECT_EQ(sheetCall(Cmd::AppointmentExists, 1), 1);
    EXPECT_EQ(sheetCall(Cmd::AppointmentExists, 2), 0);
    sheetCall(Cmd::FreeArea);
    EXPECT_EQ(host.Call(Cmd::AreaExists, sheet), 0);
}

// Without an event: a method that listens to CommandFailed hears nothing of these.
TEST_F(Recipes, WhatACommandDoesNotTakeIsIgnoredWithoutAnEvent) {
    Show(ViewKind::Days);
    const int32_t days = Call(Cmd::GetDayCount);
    Call(Cmd::SetView, 10);
    Call(Cmd::SetDayCount, 0);
    Call(Cmd::SetTimeStep, 7200);
    Call(Cmd::SetOption, 999, 1);
    Call(Cmd::SetColor, 999, 0, 0, 0, 0);
    // A property number that is not known still returns Ok, so the result does not show that
    // nothing was set.
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, kMeeting, 999, 1), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::SetUserProperty, 1, 999, 1), ResultCode::Ok);
    EXPECT_EQ(TakeFailures(), Codes{});
    EXPECT_EQ(Call(Cmd::GetView), ToNumber(ViewKind::Days));
    EXPECT_EQ(Call(Cmd::GetDayCount), days);
    // The step was not read beforehand, so this checks only that 7200 was not taken, as it lies
    // above an hour.
    EXPECT_LE(Call(Cmd::GetTimeStep), kSecondsPerHour);
}

}  // namespace
}  // namespace velto::test
