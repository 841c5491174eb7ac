// The numbered options.
#include "model/area.h"
#include "tests/support/calendar_test.h"
#include "views/linked_areas.h"

namespace velto::test {
namespace {

using O = AreaOption;
// The upper end of the loops below. An option numbered after this one is not covered until this
// constant moves and the table of defaults gets another value.
constexpr int32_t kLastOption = ToNumber(O::ScrollStepPixels);

// Set() and Get() work on the area of the fixture through the commands, while the tests change
// Record() directly where an option depends on a state such as the kind of view.
class Options : public CalendarTest {
protected:
    int32_t Get(AreaOption option) { return Call(Cmd::GetOption, option); }
    // The answer of SetOption is dropped by the comma, and what the option reads afterwards is
    // returned. A refused or converted number therefore shows in the result.
    int32_t Set(AreaOption option, int32_t value) { return Call(Cmd::SetOption, option, value), Get(option); }
    // Options are numbered from 1, so option n is at index n - 1.
    Longs All() {
        Longs values;
        for (int32_t number = 1; number <= kLastOption; ++number) values.push_back(Get(AreaOption{number}));
        return values;
    }
};

// Ten values to a row, so option 57 is the seventh in the sixth row, 100. The extra parentheses
// keep the commas in the braces from splitting the macro's arguments.
TEST_F(Options, StartWithTheirDefaults) {
    // clang-format off
    EXPECT_EQ(All(), (Longs{100, 1,  0,    20,   0,     0,     1,   1,    0,  1,
                            1,   1,  0,    1,    10,    0,     0,   60,   60, 30,
                            1,   1,  0,    1,    1,     0,     0,   0,    1,  0,
                            1,   1,  1500, 5000, 15000, 20000, 0,   0,    0,  0,
                            0,   0,  0,    1,    1,     1,     0,   20,   0,  0,
                            40,  1,  0,    1,    1,     0,     100, 0,    0,  0,
                            16,  0,  0,    0,    0,     0,     0,   1,    0,  0,
                            0,   2,  0,    0,    -1,    0,     0,   2,    0,  1,
                            0,   0,  0,    16,   16,    16,    1,   1800, 0,  5}));
    // clang-format on
}

TEST_F(Options, EachHasAFieldOfItsOwn) {
    Longs unchanged;
    for (int32_t number = 1; number <= kLastOption; ++number) {
        // Taken afresh in each round, since the values written in earlier rounds stay in place.
        Longs expected = All();
        // A reference into the list, so that storing what Set() reads back also updates what is
        // expected below.
        int32_t& own = expected[number - 1];
        const int32_t before = own;
        for (const int32_t value : {0, 1, 2, 11}) {
            // Stops writing once a value has taken hold. An option that is 0 ignores the 0, goes
            // to 1 and is not given 2 or 11; the 11 is for those with a lower limit, such as
            // SideTableWidth, which takes nothing below 10.
            if (own == before) own = Set(AreaOption{number}, value);
        }
        if (own == before) unchanged.push_back(number);
        // This option reads the same as ShowTitles, so it has to change along with it in the round
        // that sets ShowTitles, and keeps no value of its own.
        expected[ToNumber(O::ShowTitlesReadOnly) - 1] = expected[ToNumber(O::ShowTitles) - 1];
        // Compares the whole list, so that an option which also changes another one is noticed.
        EXPECT_EQ(All(), expected) << number;
    }
    // Those that are read only or unused, or need another view or a fixed scale.
    EXPECT_EQ(unchanged, (Longs{9, 21, 39, 58, 60, 67, 69}));
}

TEST_F(Options, IgnoreOrConvertWhatTheyDoNotAccept) {
    // The rows run in order on one area, and some need those before them: SecondsPerPixel stays 0
    // until FixedScale is 1 and then takes 30, and SelectionWidth keeps the 10 when 0 is refused.
    // TextBesideBars converts instead, so 7 reads as 1.
    const std::tuple<AreaOption, int32_t, int32_t> kWrittenAndRead[] = {
        {O::SideTableWidth, 9, 100}, {O::SideTableWidth, -1, 100}, {O::SideTableWidth, 10, 10},
        {O::ShowRuler, 2, 0},        {O::WrapText, 1, 1},          {O::WrapText, -1, 1},
        {O::RowFreeSpace, 21, 20},   {O::DefaultBoxStyle, 4, 0},   {O::OverlapMode, 3, 1},
        {O::RulerMinutes, 0, 60},    {O::RulerMinutes, 1441, 60},  {O::MinorGridMinutes, 1440, 1440},
        {O::SelectionWidth, 10, 10}, {O::SelectionWidth, 0, 10},   {O::LineHeight, 9, 20},
        {O::TicksPerHour, 0, 1},     {O::RulerSide, 3, 1},         {O::ExportWidth, 5, 5},
        {O::TimeMarker, -5, -5},     {O::TextBesideBars, 7, 1},    {O::TextBesideBars, 0, 0},
        {O::SecondsPerPixel, 30, 0}, {O::FixedScale, 1, 1},        {O::SecondsPerPixel, 30, 30},
        {O::DayWidth, 90, 90},       {O{kLastOption + 1}, 1, 0},   {O::FrameWidth, INT32_MAX, INT32_MAX},
    };
    for (const auto& [option, written, read] : kWrittenAndRead) {
        EXPECT_EQ(Set(option, written), read) << ToNumber(option) << " = " << written;
    }
    // The limit is set by hand, as no drawing works it out here. 41 is cut down to 40, but -1 is
    // ignored: brought to the nearest limit, it would read 0.
    Record().scroll.sideTable.maximum = 40;
    EXPECT_EQ(Set(O::SideTableOffset, 41), 40);
    EXPECT_EQ(Set(O::SideTableOffset, -1), 40);
    // The 90 written by the table above does not show in a month view.
    Record().view.kind = ViewKind::Month;
    EXPECT_EQ(Get(O::DayWidth), 0);
}

// The export size is kept in 16 bits: a size beyond them used to wrap into another, and to be used.
TEST_F(Options, TheExportSizeTakesOnly0To32767) {
    const auto exportedSize = [&] {
        const host::XmlElement svg = Svg();
        return std::pair(svg.Number("width"), svg.Number("height"));
    };
    // Taken while neither size has been set, to be compared with the last export.
    const std::pair<double, double> ownSize = exportedSize();
    for (const AreaOption option : {O::ExportWidth, O::ExportHeight}) {
        // The order matters: each number beyond the range has to leave the 32767 before it, where
        // a cut to 16 bits would turn 70000 into 4464. The 240 at the end is the size that the
        // exports below expect.
        for (const auto& [written, read] : {std::pair{300, 300},
                                            {0, 0},
                                            {32767, 32767},
                                            {32768, 32767},
                                            {65535, 32767},
                                            {70000, 32767},
                                            {-1, 32767},
                                            {INT32_MIN, 32767},
                                            {240, 240}}) {
            EXPECT_EQ(Set(option, written), read) << ToNumber(option) << " = " << written;
        }
    }
    EXPECT_EQ(exportedSize(), std::pair(240.0, 240.0));
    Set(O::ExportWidth, 70000);
    EXPECT_EQ(exportedSize(), std::pair(240.0, 240.0));
    // The height is still 240 here, so a zero in one of the two is enough to bring back the
    // drawing's own size.
    Set(O::ExportWidth, 0);
    EXPECT_EQ(exportedSize(), ownSize);
}

TEST_F(Options, TheAppointmentListGrowsByItsStepWithinReason) {
    EXPECT_EQ(Set(O::AppointmentGrowthStep, INT32_MAX), INT32_MAX);
    AddAllDay(1, March(10), March(10));
    // The step reads back as written and is limited when the list grows: room for the one
    // appointment and 100000 more. The full step on top of one would not fit an int32.
    EXPECT_EQ(Record().appointments.all().capacity, 100001);
}

TEST_F(Options, AskForARedrawByTheirOwnRule) {
    // The rows build on each other: the second MinuteGrid of 1 changes nothing and asks for
    // nothing, and TextBesideBars goes from 3 to 5 without a redraw, since both are kept as 1.
    const std::tuple<AreaOption, int32_t, bool> kCases[] = {
        {O::ShowRuler, 1, false},         {O::ShowRuler, 0, true},    {O::LineHeight, 3, false},
        {O::MoveBetweenUsers, 1, false},  {O::TicksPerHour, 1, true}, {O::MonthStartsAtFirst, 1, false},
        {O::MonthStartsAtFirst, 0, true}, {O::MinuteGrid, 1, true},   {O::MinuteGrid, 1, false},
        {O::TimeMarker, 60, true},        {O::TimeMarker, 60, false}, {O::TextBesideBars, 3, true},
        {O::TextBesideBars, 5, false},    {O::FixedScale, 1, true},   {O::DayWidth, 90, true},
        {O::DayWidth, 90, false}};
    for (const auto& [option, value, redraws] : kCases) {
        // Cleared before each row, or the redraw asked for by an earlier one would still be seen.
        Record().marks.redraw = false;
        Set(option, value);
        EXPECT_EQ(host.WantsRedraw(area), redraws) << ToNumber(option) << " = " << value;
    }
}

TEST_F(Options, TheFirstUserIsNamedByIdInTheUserColumns) {
    for (const int32_t id : {7, 0, 9}) Call(Cmd::AddUser, id);
    // Outside the user columns the option reads 0, and the 9 is not kept for later either, as the
    // next reading gives 7.
    EXPECT_EQ(Set(O::FirstUser, 9), 0);
    Record().view.kind = ViewKind::UserColumns;
    EXPECT_EQ(Get(O::FirstUser), 7);
    // Neither 0, although a user with that id was added, nor the unknown 4 replaces the first
    // user.
    EXPECT_EQ(Set(O::FirstUser, 0), 7);
    EXPECT_EQ(Set(O::FirstUser, 4), 7);
    EXPECT_EQ(Set(O::FirstUser, 9), 9);
    Call(Cmd::RemoveUser, 9);
    // With the first user removed the option reads 0; it does not fall back to 7.
    EXPECT_EQ(Get(O::FirstUser), 0);
}

TEST_F(Options, ALinkedAreaFollowsUntilItIsFreed) {
    const int32_t other = host.CreateArea({});
    // Set before the areas are linked, so linking has to hand over the present state and not just
    // later changes.
    Set(O::SideTableWidth, 250);
    Set(O::LinkedArea, other);
    EXPECT_EQ(host.Call(Cmd::GetOption, other, O::SideTableWidth), 250);
    EXPECT_EQ(host.Call(Cmd::GetDisplayedDate, other).date(), March(10));
    host.Call(Cmd::FreeArea, other);
    // The link still names the freed area here, and following it must do no harm.
    AreaSyncLinked(Record());
    EXPECT_EQ(Set(O::LinkedArea, area), area);
}

}  // namespace
}  // namespace velto::test
