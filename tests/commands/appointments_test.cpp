// Adding, selecting and describing appointments.
#include "commands/appointments.h"

#include <cmath>

#include "commands/styled_text.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using P = ApptProperty;
using Codes = std::vector<ResultCode>;

// Runs the appointment commands through the host's call interface and checks their results, their
// outputs and, where no command shows enough, the record itself. The fixture starts each test with
// two appointments, and its helpers wrap the commands that read and write them. Refused commands
// leave their codes behind in order, and TakeFailures hands these over and starts afresh. A
// Property gathers the three outputs of one read, so that a comparison covers them all.
struct Property {
    double number = 0;
    Text text;
    Date date;

    bool operator==(const Property&) const = default;
};

// Key 1 lies on 10 March from 9 to 10 and belongs to user 4; key 2 lies on 11 March and has no
// user. The tests rely on that order in the list as well as on the values.
class Appointments : public CalendarTest {
protected:
    Appointments() {
        Add(1, {March(10), Time(9)}, {March(10), Time(10)}, 4);
        Add(2, {March(11), Time(9)}, {March(11), Time(10)});
    }

    Property Get(int32_t key, ApptProperty property) {
        // Filled with values that no test expects, so an output the command fails to write shows
        // up. A failed read is expected to clear all three.
        Property read{-7, u"stale", March(1)};
        Call(Cmd::GetAppointmentProperty, key, property, &read.number, &read.text, &read.date);
        return read;
    }
    host::Result Set(int32_t key, ApptProperty property, double number) {
        return Call(Cmd::SetAppointmentProperty, key, property, number);
    }
    Longs UsersOf(int32_t key) {
        // The -7 tells an array left alone, as for an unknown key, from one that was emptied.
        Longs ids{-7};
        Call(Cmd::GetAppointmentUsers, key, &ids);
        return ids;
    }
    Longs Selected() {
        Longs keys{-7};
        Call(Cmd::GetSelectedAppointments, &keys);
        return keys;
    }
};

TEST_F(Appointments, AKeyIsAddedAndRemovedOnce) {
    EXPECT_EQ(Call(Cmd::AddAppointment, 1, u"Again"), ResultCode::DuplicateAppointment);
    // The refused call must not have renamed the appointment that holds the key.
    EXPECT_EQ(Get(1, P::Title), (Property{.text = u"Meeting"}));
    EXPECT_EQ(Call(Cmd::RemoveAppointment, 1), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::RemoveAppointment, 1), ResultCode::NoSuchAppointment);
    EXPECT_EQ(Get(1, P::Title), Property{});
    // The last code comes from reading the title of the removed appointment.
    EXPECT_EQ(TakeFailures(),
              (Codes{ResultCode::DuplicateAppointment, ResultCode::NoSuchAppointment, ResultCode::NoSuchAppointment}));
    EXPECT_EQ(Call(Cmd::CountAppointments), 1);
    EXPECT_EQ(host.Call(Cmd::AddAppointment, area + 1), ResultCode::NoSuchArea);
}

TEST_F(Appointments, ANewOneTakesTheAreasDefaults) {
    Call(Cmd::SetOption, AreaOption::DefaultBoxStyle, BoxStyle::Frame);
    Call(Cmd::SetOption, AreaOption::DefaultDailyWindow, true);
    Call(Cmd::AddAppointment, 3, u"", u"", true, March(10), Time(10), March(10), Time(11));
    // The call passed 10:00 to 11:00, but with its flag set the times read back cover the whole
    // day.
    EXPECT_EQ(Get(3, P::StartTime).number, 0);
    EXPECT_EQ(Get(3, P::EndTime).number, Time(23, 59, 59));
    EXPECT_EQ(Get(3, P::BoxStyle).number, 3);
    EXPECT_EQ(Get(3, P::DailyWindow).number, 1);
    // The uid is made up for each appointment: 36 characters stand before the at sign, and two
    // appointments differ.
    EXPECT_EQ(Get(3, P::Uid).text.find(u'@'), 36u);
    EXPECT_NE(Get(3, P::Uid), Get(2, P::Uid));
}

TEST_F(Appointments, EachPropertyHasAFieldOfItsOwn) {
    std::vector<ApptProperty> properties{P::BarHeight};
    for (int32_t number = 2; number <= ToNumber(P::BodyBottomInset); ++number) properties.push_back(P{number});
    const auto all = [&] {
        std::map<ApptProperty, Property> values;
        for (const ApptProperty property : properties) values[property] = Get(1, property);
        return values;
    };
    Longs unchanged;
    for (const ApptProperty property : properties) {
        // A snapshot of all properties, in which only the written one may change. A setter that
        // also touches a neighbour's field makes the maps differ.
        auto expected = all();
        const Property before = expected[property];
        for (const int32_t number : {1, 2, int32_t{kPictureCheck}}) {
            // Writing stops at the first number that has an effect. A property that already holds
            // 1 is unmoved by the first write and gets 2 next.
            if (Get(1, property) == before) Call(Cmd::SetAppointmentProperty, 1, property, number, u"New", March(2));
        }
        expected[property] = Get(1, property);
        // Collects those that none of the writes could move, to be compared with the list at the
        // end.
        if (expected[property] == before) unchanged.push_back(ToNumber(property));
        EXPECT_TRUE(all() == expected) << ToNumber(property);
    }
    // One that is read only, two unused numbers, and the group, of which there is none.
    EXPECT_EQ(unchanged, (Longs{31, 34, 35, 43}));
}

TEST_F(Appointments, NumbersAreTruncatedCheckedOrTakenAsFlags) {
    // The rows run in order on one appointment, so a refused value reads as what the row before
    // left: progress takes 100.9 as 100, then stays there for 101 and NaN. A half is 0 where the
    // number is truncated, 1 where it is a flag, and stays a fraction for an inset.
    const std::tuple<ApptProperty, double, double> kWrittenAndRead[] = {
        {P::Progress, 100.9, 100},  {P::Progress, 101, 100},  {P::Progress, NAN, 100},     {P::Priority, 10, 0},
        {P::HorizontalAlign, 5, 5}, {P::VerticalAlign, 4, 1}, {P::BoxStyle, -1, 0},        {P::Expanded, 0.5, 0},
        {P::Locked, 0.5, 1},        {P::Locked, 0, 0},        {P::BodyTopInset, 2.5, 2.5}, {P::BodyTopInset, NAN, 0},
        {P::Sequence, 1e99, 1},     {P::Sequence, -3e9, 1}};
    for (const auto& [property, written, read] : kWrittenAndRead) {
        // A value that is not taken still returns Ok, so only reading it back tells.
        EXPECT_EQ(Set(1, property, written), ResultCode::Ok);
        EXPECT_EQ(Get(1, property).number, read) << ToNumber(property) << " = " << written;
    }
}

TEST_F(Appointments, TimestampsFollowDatesAndTimes) {
    // Thirty hours run into the next day: the timestamp is 11 March at 6:00, while the start date
    // still reads 10 March.
    Set(1, P::StartTime, Time(30));
    Call(Cmd::SetAppointmentProperty, 1, P::SecondEndDate, 0, u"", March(20));
    const Appointment& appt = *ApptFindByKey(Record(), 1);
    EXPECT_EQ(appt.span.start, DateToSeconds({11, 3, 2025}, Time(6)));
    EXPECT_EQ(Get(1, P::StartDate).date, March(10));
    EXPECT_EQ(appt.secondSpan.end, DateToSeconds({20, 3, 2025}, 0));
}

// Whether a drawing of the area shows a text.
bool Shows(const host::XmlElement& element, const std::string& text) {
    // A text must lie within one element; one that is split over several is not found.
    if (element.text.find(text) != std::string::npos) return true;
    return std::any_of(element.children.begin(), element.children.end(),
                       [&](const host::XmlElement& child) { return Shows(child, text); });
}

// A moment that no timestamp holds would give an appointment that is never drawn, and nothing would say why: it is
// refused. The first moment of 1970 and the last second of 7 February 2106 are the bounds, but an end may lie later,
// as hosts give open ends a far date: it stops at the last second.
TEST_F(Appointments, DatesThatNoTimestampHoldsAreRefused) {
    // The time of day of the last timestamp. On 7 February 2106 it just fits, and one second more
    // does not.
    constexpr int32_t kLastSecond = kLastTimestamp % kSecondsPerDay;
    const struct {
        Date date;
        int32_t time;
        bool fits;
        // The same day at time 0, which is what setting only a date comes to. One second before
        // 1970 does not fit, for instance, though its day does.
        bool midnightFits;
    } kMoments[] = {
        {{1, 1, 1970}, 0, true, true},           {{1, 1, 1970}, Time(10), true, true},
        {{31, 12, 1969}, 0, false, false},       {{31, 12, 1969}, Time(23), false, false},
        {{1, 1, 1970}, -1, false, true},         {{1, 1, 1601}, 0, false, false},
        {{7, 2, 2106}, kLastSecond, true, true}, {{7, 2, 2106}, kLastSecond + 1, false, true},
        {{28, 2, 2106}, 0, false, false},        {{1, 3, 2106}, 0, false, false},
        {{1, 1, 2107}, 0, false, false},         {{31, 12, 32767}, 0, false, false},
    };
    // A new day is checked with the time of day that the appointment has.
    Set(1, P::StartTime, 0);
    // Each round takes two new keys, so that no refusal can come from a duplicate.
    int32_t key = 10;
    for (const auto& [date, time, fits, midnightFits] : kMoments) {
        SCOPED_TRACE(testing::Message() << date.day << "." << date.month << "." << date.year << " " << time);
        const ResultCode expected = fits ? ResultCode::Ok : ResultCode::DateOutOfRange;
        const int64_t timestamp = DateToSeconds({date.day, date.month, date.year}, time);
        // The result is a signed 32-bit number, negative for moments after January 2038, so it is
        // compared as unsigned. A moment that does not fit gives 0.
        EXPECT_EQ(uint32_t(int32_t{host.Call(Cmd::ToTimestamp, date, time)}), fits ? timestamp : 0);
        EXPECT_EQ(Call(Cmd::AddAppointment, ++key, u"", u"", false, date, time, date, time, 0), expected);
        EXPECT_EQ(Call(Cmd::AppointmentExists, key), fits);
        // Tells the dates beyond the upper bound from those before 1970, as the table has no
        // others that fail.
        const bool isLater = date.year > 2000;
        const ResultCode asEnd = fits || isLater ? ResultCode::Ok : ResultCode::DateOutOfRange;
        EXPECT_EQ(Call(Cmd::AddAppointment, ++key, u"", u"", false, March(10), 0, date, time, 0), asEnd);
        EXPECT_EQ(Call(Cmd::AppointmentExists, key), asEnd == ResultCode::Ok);
        // An end on 1 March 2106 is stored as the last timestamp.
        if (isLater) EXPECT_EQ(ApptFindByKey(Record(), key)->span.end, std::min<int64_t>(timestamp, kLastTimestamp));
        const ResultCode onTheDay = midnightFits ? ResultCode::Ok : ResultCode::DateOutOfRange;
        EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 1, P::StartDate, 0, u"", date), onTheDay);
        EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 1, P::SecondEndDate, 0, u"", date),
                  isLater ? ResultCode::Ok : onTheDay);
        // One failure for each refused command: the last day of 1969 is refused four times, while
        // 28 February 2106 is refused twice, as its two uses as an end are accepted. ToTimestamp
        // adds none.
        EXPECT_EQ(TakeFailures().size(), (fits ? 0u : 1u) + (asEnd == ResultCode::Ok ? 0u : 1u) +
                                             (midnightFits ? 0u : 1u) + (isLater || midnightFits ? 0u : 1u));
    }
    // Refused dates left the property alone, so it holds the last day of the table whose midnight
    // fits.
    EXPECT_EQ(Get(1, P::StartDate).date, (Date{7, 2, 2106}));
    // An empty date stands for no moment, and is taken as before.
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 1, P::SecondEndDate, 0, u"", Date{}), ResultCode::Ok);
    EXPECT_EQ(host.Call(Cmd::ToTimestamp, Date{}, Time(10)), 0);

    // The first day is drawn as any other, also in the views whose first week begins in 1969.
    Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    Call(Cmd::SetDisplayedDate, Date{1, 1, 1970});
    Call(Cmd::AddUser, 5, u"Ada");
    Call(Cmd::AddAppointment, 3, u"First day", u"", true, Date{1, 1, 1970}, 0, Date{1, 1, 1970}, 0, 5);
    Call(Cmd::AddAppointment, 4, u"First morning", u"", false, Date{1, 1, 1970}, Time(10), Date{1, 1, 1970}, Time(11),
         5);
    // Brings the appointment at 10:00 into sight in the views that scroll through the day.
    Call(Cmd::SetFirstVisibleTime, Time(9));
    for (int32_t kind = 1; kind <= ToNumber(ViewKind::SplitDays); ++kind) {
        Call(Cmd::SetView, kind);
        const host::XmlElement drawing = Svg();
        EXPECT_TRUE(Shows(drawing, "First day")) << kind;
        // A month's row has no room for the title of an hour, in any year.
        if (kind != ToNumber(ViewKind::MonthRows)) EXPECT_TRUE(Shows(drawing, "First morning")) << kind;
    }
}

TEST_F(Appointments, WhatAPropertyNamesMustExist) {
    // From here on key 1 names nothing, so both the parent 1 and the write to key 1 below fail.
    Set(1, P::Key, 50);
    EXPECT_EQ(Set(2, P::Parent, 50), ResultCode::Ok);
    Set(2, P::Parent, 1);
    Set(0, P::ThirdPicture, 9);
    Set(2, P::Group, 0);
    Set(1, P::Progress, 5);
    EXPECT_EQ(TakeFailures(), (Codes{ResultCode::NoSuchAppointment, ResultCode::NoSuchPicture, ResultCode::NoSuchGroup,
                                     ResultCode::NoSuchAppointment}));
    // The parent is set by key but read back as the id.
    EXPECT_EQ(Get(2, P::Parent).number, ToNumber(ApptFindByKey(Record(), 50)->id));
    EXPECT_EQ(Get(50, P::ThirdPicture).number, 0);
}

TEST_F(Appointments, KeyZeroWritesToAll) {
    // Both appointments now have key 8. A lookup finds the first in the list, and removing it
    // uncovers the second.
    Set(0, P::Key, 8);
    EXPECT_EQ(Get(8, P::StartDate).date, March(10));
    Call(Cmd::RemoveAppointment, 8);
    EXPECT_EQ(Get(8, P::StartDate).date, March(11));
}

TEST_F(Appointments, EachUserCountsOnce) {
    EXPECT_EQ(UsersOf(1), Longs{4});
    EXPECT_EQ(UsersOf(2), Longs{});
    EXPECT_EQ(UsersOf(3), Longs{-7});
    // The repeated 6 is dropped and the order of first mention kept.
    Call(Cmd::SetAppointmentUsers, 1, Longs{6, 5, 6});
    // Reals are not taken as user ids, and the appointment ends with the single user 0.
    Call(Cmd::SetAppointmentUsers, 2, Reals{1, 2});
    EXPECT_EQ(UsersOf(1), (Longs{6, 5}));
    EXPECT_EQ(UsersOf(2), Longs{0});
    Set(1, P::User, 0);
    EXPECT_EQ(UsersOf(1), Longs{0});
}

TEST_F(Appointments, OccurrencesFollowTheirMasterAtTheNextDraw) {
    Call(Cmd::SetRecurrenceFrequency, 1, Frequency::Daily);
    // Draws first, because the draw brings the occurrences up to date, and then takes the end of
    // the list, where they are added.
    const auto last = [&]() -> const Appointment& { return Draw(), *Record().appointments.all().end()[-1]; };
    ASSERT_NE(last().occurrence, 0);
    Set(1, P::StartTime, Time(8));
    EXPECT_EQ(last().span.startSeconds, Time(8));
    Call(Cmd::SetAppointmentUsers, 1, Longs{6});
    EXPECT_EQ(ApptFirstUserId(last()), 6);
    Call(Cmd::SetStyledText, ApptText::Title, 1, u"Renamed");
    EXPECT_TRUE(last().title.text == u"Renamed");
    Call(Cmd::RemoveAppointment, 1);
    // The occurrences went with their master, which leaves key 2.
    EXPECT_EQ(Record().appointments.all().count, 1);
}

TEST_F(Appointments, TheSelectionIsReplacedExtendedAndReduced) {
    Call(Cmd::SelectAppointments, Longs{2, 99}, SelectionChange::Replace);
    // The unknown key 99 was passed over without spoiling the selection, and a change numbered 3
    // does nothing.
    Call(Cmd::SelectAppointments, Longs{1}, 3);
    EXPECT_EQ(Selected(), Longs{2});
    Call(Cmd::SelectAppointments, Longs{1}, SelectionChange::Add);
    // The keys come in list order, not in the order of selection.
    EXPECT_EQ(Selected(), (Longs{1, 2}));
    Call(Cmd::SelectAppointments, Longs{2}, SelectionChange::Remove);
    // Put into the record directly, as an occurrence that shares the key of its master. The key is
    // then listed twice, and the occurrence number, 0 for the master, tells the two apart.
    ApptAdd(Record(), {.key = 1, .masterId = ApptFindByKey(Record(), 1)->id, .occurrence = 3})->selected = true;
    Longs keys, occurrences;
    Call(Cmd::GetSelectedOccurrences, &keys, &occurrences);
    EXPECT_EQ(keys, (Longs{1, 1}));
    EXPECT_EQ(occurrences, (Longs{0, 3}));
    Call(Cmd::SelectAppointments, Longs{}, SelectionChange::Replace);
    EXPECT_EQ(Selected(), Longs{});
    Call(Cmd::FreeArea);
    // Even without an area the array is emptied and does not keep its -7.
    EXPECT_EQ(Selected(), Longs{});
}

TEST_F(Appointments, StyledTextsComeFromMarkupOrRunByRun) {
    Call(Cmd::SetStyledText, ApptText::Tip, 1, u"<SPAN STYLE=\"font-weight:bold\">One</SPAN><BR/>two");
    const int32_t parsed = Call(Cmd::CountStyledRuns, ApptText::Tip, 1);
    EXPECT_GT(parsed, 0);
    Call(Cmd::AddStyledRun, ApptText::Tip, 1, 3, 3, u"Arial", 9, kFontItalic, 1, 2, 3, 150);
    // The added run follows the parsed ones, so their count is its index. The opacity of 150 is
    // limited to 1.
    EXPECT_EQ(ApptFindByKey(Record(), 1)->tip.runs[parsed].color, (Color16{1, 2, 3, 1}));
    EXPECT_EQ(Call(Cmd::CountStyledRuns, ApptText::Title, 1), 0);
    Call(Cmd::ClearStyledText, ApptText::Tip, 1);
    EXPECT_EQ(Call(Cmd::CountStyledRuns, ApptText::Tip, 1), 0);
    // Clearing removes the runs but keeps the plain text, in which the line break became a
    // carriage return.
    EXPECT_EQ(Get(1, P::Tip).text, u"One\rtwo");

    Call(Cmd::SetStyledText, 4, 99, u"");
    Call(Cmd::AddStyledRun, ApptText::Title, 99, 0, 1);
    Call(Cmd::AddStyledRun, ApptText::Title, 1, 3, 2);
    EXPECT_EQ(Call(Cmd::CountStyledRuns, ApptText::Title, 99), 0);
    EXPECT_EQ(TakeFailures(), (Codes{ResultCode::BadRange, ResultCode::BadRange, ResultCode::NoSuchAppointment}));
}

TEST_F(Appointments, AGradientHasAStopForEachOffset) {
    // The two offsets set the number of stops. The other arrays may be shorter, longer or of
    // another type: 9.7 is cut to 9, the missing second red is 0, the third green goes unused, and
    // a text gives 0 for blue.
    Call(Cmd::SetAppointmentGradient, 1, Reals{0, 1}, Reals{9.7}, Longs{5, 6, 7}, Texts{u"x"}, Reals{0.5, 1});
    const DynArray<GradientStop>& stops = ApptFindByKey(Record(), 1)->gradient.stops;
    ASSERT_EQ(stops.count, 2);
    EXPECT_EQ(stops[0].color, (Color16{9, 5, 0, 0.5f}));
    EXPECT_EQ(stops[1].color, (Color16{0, 6, 0, 1}));
}

}  // namespace
}  // namespace velto::test
