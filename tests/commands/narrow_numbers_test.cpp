// Every number that a command keeps in a field narrower than a longint, or that must keep a moment in the dates:
// what the field cannot hold leaves it as it was, or is refused, and is never read as another number.
#include <cmath>
#include <functional>

#include "commands/styled_text.h"
#include "commands/values.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/color_slots.h"
#include "monthcal/picker.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using S = ColorSlot;
using R = ResultCode;

// Past the 16 bits, each of them a valid number once wrapped around. A negative channel means no colour.
constexpr int32_t kPastSixteenBits[] = {0x10000, 0x10000 + 3, 70'000, INT32_MAX};

// The tests share one area with one appointment, one column and one style, plus a date picker as a
// second area. Numbers are written through the commands and read back through a getter command or
// straight from the model in Record(), so a value that was quietly turned into another number
// shows as a difference.
class NarrowNumbers : public CalendarTest {
protected:
    // The helpers and cases count on these numbers: Channel() reads column 2, RunsOfTitle() reads
    // appointment 1 and the ModifyStyle case changes style 10. The picker is an area of its own,
    // so its commands go through host.Call with its number instead of through Call.
    NarrowNumbers() {
        Call(Cmd::AddAppointment, 1, u"Meeting", u"", false, March(10), Time(9), March(10), Time(10), 0);
        Call(Cmd::AddColumn, 2, 40);
        Call(Cmd::AddStyle, 10, u"Arial", 10, 0);
        picker = host.CreateArea({.kind = Cmd::DatePicker, .rect = {0, 800, 300, 1000}});
    }

    // The slot has to be one that column 2 answers for, since the 2 is fixed here. The channel
    // indexes rgb without a check: 0 is red, 1 green, 2 blue, and nothing else may be passed. The
    // array starts at zero, so a getter that fills in nothing reads as 0.
    int32_t Channel(ColorSlot slot, int channel) {
        int32_t rgb[3]{};
        double opacity = 0;
        Call(Cmd::GetColorWithOpacity, slot, 2, 0, &rgb[0], &rgb[1], &rgb[2], &opacity);
        return rgb[channel];
    }
    int32_t RunsOfTitle() { return Call(Cmd::CountStyledRuns, ApptText::Title, 1); }
    // Gives null for an id without a style. The font lambda below uses the result unchecked, which
    // works because the constructor adds style 10 and no test here removes it.
    const FontSpec* Style(int32_t id) {
        const TextStyle* style = StyleFind(Record(), id);
        return style ? &style->font : nullptr;
    }
    // The picker is looked up again on each call and has to exist, since the result is
    // dereferenced at once.
    int32_t DayMarks() { return AreaFindById<MonthCalendarArea>(picker)->dayMarks.count; }

    int32_t picker = 0;
};

// Each writes a number, and reads back what was kept: writing first one that fits and then each that does not
// leaves what the first one gave.
struct Case {
    const char* what;
    // Some writers capture locals of the test by reference, so a Case must not outlive the test
    // body that builds it.
    std::function<void(int32_t)> write;
    // A double, so that a colour channel, an option, a count of entries or a sum of two fields can
    // be compared in the same way.
    std::function<double()> read;
    int32_t fitting = 1;
    // Stands for the cases that name no list of their own. A case whose range ends earlier, or
    // that takes negative numbers, gives its own.
    std::vector<int32_t> wide{std::begin(kPastSixteenBits), std::end(kPastSixteenBits)};
};

TEST_F(NarrowNumbers, WhatTheFieldCannotHoldLeavesItAsItWas) {
    // Puts size and flags into one number, so that a change of either shows: size 14 with
    // kFontBold reads 1400 + kFontBold.
    const auto font = [&](int32_t id) { return Style(id)->size * 100 + Style(id)->flags; };
    // Goes up before each AddStyle, so ids 11 to 19 are used once each, and a count that stays put
    // cannot be put down to a repeated id.
    int32_t styleId = 10;
    const auto styles = [&] { return Record().styles.all.count; };
    // The cases run in this order on one record and undo nothing, so each is compared with its own
    // reading after the fitting number. Column ids are derived from the width, to be different for
    // each call: width 5 gives id 8 and INT32_MIN gives 651. The remainder is taken before
    // std::abs, because INT32_MIN has no positive counterpart.
    const Case kCases[] = {
        {"SetColor red", [&](int32_t v) { Call(Cmd::SetColor, S::ColumnText, 2, v, 0, 0); },
         [&] { return Channel(S::ColumnText, 0); }, 4464},
        {"SetKeyedColor green", [&](int32_t v) { Call(Cmd::SetKeyedColor, S::ColumnText, 2, 0, 0, v, 0); },
         [&] { return Channel(S::ColumnText, 1); }, 4464},
        {"SetColorWithOpacity blue",
         [&](int32_t v) { Call(Cmd::SetColorWithOpacity, S::ColumnText, 2, 0, 0, 0, v, 50.0); },
         [&] { return Channel(S::ColumnText, 2); }, 65535},
        {"AddStyle size", [&](int32_t v) { Call(Cmd::AddStyle, ++styleId, u"Arial", v, 0); }, styles, 12},
        {"AddStyle flags",
         [&](int32_t v) { Call(Cmd::AddStyle, ++styleId, u"Arial", 12, v); },
         styles,
         kFontItalic,
         {0x10000 + kFontItalic, 16, -1}},
        {"ModifyStyle size", [&](int32_t v) { Call(Cmd::ModifyStyle, 10, u"Arial", v, kFontBold); },
         [&] { return font(10); }, 14},
        {"AddStyledRun size",
         [&](int32_t v) { Call(Cmd::AddStyledRun, ApptText::Title, 1, 1, 2, u"Arial", v, 0, 0, 0, 0, 100.0); },
         [&] { return RunsOfTitle(); }, 12},
        {"AddStyledRun flags",
         [&](int32_t v) { Call(Cmd::AddStyledRun, ApptText::Title, 1, 1, 2, u"Arial", 12, v, 0, 0, 0, 100.0); },
         [&] { return RunsOfTitle(); },
         kFontBold,
         {0x10001, 16, -1}},
        {"AddStyledRun red",
         [&](int32_t v) { Call(Cmd::AddStyledRun, ApptText::Title, 1, 1, 2, u"Arial", 12, 0, v, 0, 0, 100.0); },
         [&] { return RunsOfTitle(); },
         65535,
         {0x10000, -1}},
        {"SetAppointmentShadow",
         [&](int32_t v) { Call(Cmd::SetAppointmentShadow, v, v, 0); },
         [&] { return Record().look.shadow.x + Record().look.shadow.y; },
         5,
         {65539, INT32_MIN}},
        {"SetHostDateFormat",
         [&](int32_t v) { Call(Cmd::SetHostDateFormat, v); },
         [&] { return Record().texts.hostDateFormat; },
         3,
         {65538, -70'000}},
        {"SetHostTimeFormat",
         [&](int32_t v) { Call(Cmd::SetHostTimeFormat, v); },
         [&] { return Record().texts.hostTimeFormat; },
         3,
         {65538, -70'000}},
        {"SetCornerRadius",
         [&](int32_t v) { Call(Cmd::SetCornerRadius, v); },
         [&] { return Record().look.cornerSize; },
         7,
         {0, 21, 50, -1}},
        {"AddMarkedDay",
         [&](int32_t v) {
             // The day varies with the number, so that an accepted wide number would add an entry
             // to the count. For numbers from 0 up it stays within 1 to 27: 1000 gives 2 April,
             // 66536 gives 9 April and 70000 gives 17 April.
             Call(Cmd::AddMarkedDay, Date{int16_t(1 + v % 27), 4, 2025}, v, 0, 0);
         },
         [&] { return Record().markedDays.count; },
         1000,
         {0x10000 + 1000, 70'000}},
        {"AddTimeHighlight",
         [&](int32_t v) { Call(Cmd::AddTimeHighlight, Time(1), Time(2), Date{}, 0, 0, v, 0, 100.0, u""); },
         [&] { return Record().highlights.count; }, 5},
        {"AddColumn width",
         [&](int32_t v) { Call(Cmd::AddColumn, 3 + std::abs(v % 1000), v); },
         [&] { return Record().columns.count; },
         5,
         {4, 0, -50, INT32_MIN}},
        {"SetOption ExportWidth", [&](int32_t v) { Call(Cmd::SetOption, AreaOption::ExportWidth, v); },
         [&] { return Call(Cmd::GetOption, AreaOption::ExportWidth); }, 1000},
        {"MonthCalSetStyle",
         [&](int32_t v) { host.Call(Cmd::MonthCalSetStyle, picker, v); },
         [&] { return ToNumber(AreaFindById<MonthCalendarArea>(picker)->style); },
         2,
         {0x10001, 0x10002, 3, 0}},
        {"MonthCalSetDayColor",
         [&](int32_t v) { host.Call(Cmd::MonthCalSetDayColor, picker, March(v % 28), v, 0, 0); },
         [&] { return DayMarks(); },
         0xFFFF,
         {0x10000, 70'000}},
        {"MonthCalAddFontStyle size",
         [&](int32_t v) { host.Call(Cmd::MonthCalAddFontStyle, picker, v, u"Arial", v, 0); },
         [&] { return AreaFindById<MonthCalendarArea>(picker)->fontStyles.count; },
         9,
         {0x10000 + 9, 70'000}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        test.write(test.fitting);
        // Read back rather than taken from the number written, as the two may differ: the shadow
        // case writes 5 to both x and y and reads 10. A 65539 cut to 16 bits would then read 3 + 3
        // = 6.
        const double kept = test.read();
        for (const int32_t wide : test.wide) {
            test.write(wide);
            EXPECT_EQ(test.read(), kept) << wide;
        }
    }
    // A number that is left out is not reported as a failure, and the fitting ones raise none
    // either.
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

// The commands that keep nothing answer as for no value.
TEST_F(NarrowNumbers, WhatNoFieldCanHoldGivesAnEmptyAnswer) {
    // Each 16-bit channel gives its high byte, red first: 65535 gives FF, 32768 gives 80 and 256
    // gives 01.
    EXPECT_EQ(host.Call(Cmd::PackColor, 65535, 32768, 256), 0xFF8001);
    // One channel out of range empties the whole colour. Cut to 16 bits, a green of -1 would give
    // 0x00FF00 and 70000 would give 0x001100.
    for (const int32_t wide : {0x10000, 70'000, -1, INT32_MIN}) EXPECT_EQ(host.Call(Cmd::PackColor, 0, wide, 0), 0);

    const auto width = [&](int32_t size, int32_t flags) {
        return host.Call(Cmd::TextWidth, u"abc", u"Arial", size, flags);
    };
    // Shows that this text and font do have a width, so that a 0 below comes from the size or the
    // flags.
    EXPECT_GT(width(11, kEveryFontFlag), 0);
    // Each pair joins one number that is refused with one that is fine. 0x10000 + 11 cut to 16
    // bits would be the good size 11, while 16 fits the field but is no font flag. The first pair
    // is spelled out because the type of the list is deduced from it.
    for (const auto& [size, flags] :
         {std::pair(0x10000 + 11, 0), {INT32_MAX, 0}, {11, 0x10000 + kFontBold}, {11, 16}, {11, -1}}) {
        EXPECT_EQ(width(size, flags), 0) << size << ", " << flags;
    }
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

TEST_F(NarrowNumbers, WideNumbersReachNoLinesAndNoAppointmentField) {
    // Starts with an old line, so that the first call has to empty the list and not merely leave
    // it alone.
    Texts lines{u"old"};
    host.Call(Cmd::WrapTextLines, u"one two", &lines, 20, u"Arial", 0x10000 + 10, 0);
    EXPECT_EQ(lines, Texts{});
    host.Call(Cmd::WrapTextLines, u"one two", &lines, 20, u"Arial", 10, 0x10000);
    EXPECT_EQ(lines, Texts{});

    // A real that no longint holds would be saturated into the largest one.
    for (const ApptProperty property : {ApptProperty::Key, ApptProperty::Sequence, ApptProperty::User,
                                        ApptProperty::Progress, ApptProperty::Calendar}) {
        double before = 0;
        Text text;
        Date date;
        // Key is the first property tried, while the appointment is still addressed as 1: a
        // changed key would also make the later reads miss it.
        Call(Cmd::GetAppointmentProperty, 1, property, &before, &text, &date);
        for (const double wide : {3e9, -3e9, double(NAN)}) {
            // Ok is the answer although nothing is stored. A time that leaves the dates is
            // answered with DateOutOfRange instead, as the next test shows.
            EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 1, property, wide, u"", Date{}), R::Ok);
            double after = 0;
            Call(Cmd::GetAppointmentProperty, 1, property, &after, &text, &date);
            // NaN equals nothing, itself included, so a NaN that was stored would fail here too.
            EXPECT_EQ(after, before) << ToNumber(property) << " = " << wide;
        }
    }
}

// A time of day may pass into other days, but not out of the days that timestamps hold.
TEST_F(NarrowNumbers, TimesThatMoveASpanOutOfTheDatesAreRefused) {
    using P = ApptProperty;
    // 1 January 1970 is the first day that timestamps hold, so one second before its midnight is
    // already outside.
    Call(Cmd::AddAppointment, 2, u"First", u"", false, Date{1, 1, 1970}, Time(9), Date{1, 1, 1970}, Time(10), 0);
    // The second span gets its dates first, so that the second times below count from a known day.
    Call(Cmd::SetAppointmentProperty, 2, P::SecondStartDate, 0, u"", Date{1, 1, 1970});
    Call(Cmd::SetAppointmentProperty, 2, P::SecondEndDate, 0, u"", Date{1, 1, 1970});
    const std::tuple<P, double> kRefused[] = {{P::StartTime, -kSecondsPerDay},
                                              {P::StartTime, -1},
                                              {P::EndTime, -Time(10) - 1},
                                              {P::SecondStartTime, -1},
                                              {P::SecondEndTime, -1}};
    for (const auto& [property, seconds] : kRefused) {
        EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 2, property, seconds, u"", Date{}), R::DateOutOfRange)
            << ToNumber(property) << " = " << seconds;
    }
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 2, P::StartTime, 5e9, u"", Date{}), R::Ok);  // no longint holds it
    // Neither the refused times nor the ignored 5e9 have moved the start from nine o'clock.
    EXPECT_EQ(ApptFindByKey(Record(), 2)->span.start, DateToSeconds({1, 1, 1970}, Time(9)));
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 2, P::StartTime, 0, u"", Date{}), R::Ok);
    // 48 hours counted from 1 January end at midnight on 3 January: the date moves along with the
    // time.
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 2, P::EndTime, Time(48), u"", Date{}), R::Ok);
    EXPECT_EQ(ApptFindByKey(Record(), 2)->span.end, DateToSeconds({3, 1, 1970}, 0));
    // One failure for each entry of kRefused, and none for the 5e9.
    EXPECT_EQ(TakeFailures(), std::vector<R>(std::size(kRefused), R::DateOutOfRange));
}

// A moment outside the dates is left as it was, rather than moved to their edge and converted there.
TEST_F(NarrowNumbers, AZoneConvertsOnlyMomentsInTheDates) {
    // Timestamps are 32-bit seconds since 1970, so the last is 06:28:15 on 7 February 2106. The
    // third pair is one second later, 2^32, which cut to 32 bits would be 1 January 1970. The last
    // pair is an empty date.
    const std::pair<Date, int32_t> kOutside[] = {
        {{1, 6, 1965}, Time(12)}, {{1, 6, 2200}, Time(12)}, {{7, 2, 2106}, Time(6, 28, 16)}, {{}, 0}};
    for (const auto& [given, time] : kOutside) {
        Date date = given;
        int32_t seconds = time;
        EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, u"UTC", u"Europe/Berlin", &date, &seconds), R::DateOutOfRange);
        EXPECT_EQ(std::pair(date, seconds), std::pair(given, time));
    }
    Date date{1, 6, 1970};
    int32_t seconds = Time(12);
    EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, u"UTC", u"Europe/Berlin", &date, &seconds), R::Ok);
    // Berlin had no summer time in 1970, so June is one hour ahead of UTC and not two.
    EXPECT_EQ(std::pair(date, seconds), std::pair(Date{1, 6, 1970}, Time(13)));
    EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, u"Mars", u"", &date, &seconds), R::NoSuchTimeZone);
}

TEST_F(NarrowNumbers, CalendarZeroStandsForAllAndCannotBeAdded) {
    EXPECT_EQ(Call(Cmd::AddCalendar, 0), R::BadCalendar);
    Longs ids;
    Call(Cmd::GetCalendarIds, &ids);
    // The braces make a list of this one id; parentheses would make a list of that length.
    EXPECT_EQ(ids, Longs{kDefaultCalendarId});
    EXPECT_EQ(TakeFailures(), std::vector{R::BadCalendar});
}

}  // namespace
}  // namespace velto::test
