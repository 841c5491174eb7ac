// Formats, lines, the dim overlay and the settings for editing.
#include "commands/styled_text.h"
#include "commands/time_highlights.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using Settings = CalendarTest;

// The count of names is fixed, whatever length the caller's list has: two month names still leave
// twelve, and nine day names leave seven.
TEST_F(Settings, ListsOfNamesAndPatternsKeepTheirLength) {
    Call(Cmd::SetMonthNames, Texts{u"Januar", u"Februar"});
    Call(Cmd::SetDayNames, Texts(9, u"Tag"));
    EXPECT_EQ(Record().texts.names.months.count, 12);
    EXPECT_EQ(Record().texts.names.weekdays.count, 7);
    // Both ends of the accepted slots are tried with a neighbour outside them. Slots 1 and 15 give
    // back "%d", while 0, 16 and INT32_MIN store nothing and read back empty.
    for (const int32_t slot : {INT32_MIN, 0, 1, 15, 16}) {
        Call(Cmd::SetFormatText, slot, u"%d");
        EXPECT_EQ(Call(Cmd::GetFormatText, slot).text(), slot == 1 || slot == 15 ? u"%d" : u"") << slot;
    }
}

// A refused pattern must leave the old lengths and the old offset together, so the accepted call
// stores 1.5 and the calls that must change nothing pass 9.
TEST_F(Settings, ADashPatternNeedsTwoNumbersOrNone) {
    // Bound by reference to the stored record, so the checks further down see its state at that
    // moment.
    const DashPattern& dashes = Record().look.minorGrid.dashes;
    Call(Cmd::SetLineDash, LineKind::MinorGrid, 1.5, Integers{3, 4, 5});
    // One length is too few. An empty list of texts is refused as well, and is not taken for the
    // empty list of numbers that clears the pattern.
    for (const host::Value& refused : {host::Value(Reals{1}), host::Value(Texts{}), host::Value()}) {
        Call(Cmd::SetLineDash, LineKind::MinorGrid, 9, refused);
    }
    // An empty list of numbers is valid in itself, so the three lengths that remain show that line
    // kind 13 does not reach the minor grid.
    Call(Cmd::SetLineDash, 13, 9, Reals{});
    EXPECT_EQ(dashes.offset, 1.5f);
    EXPECT_EQ(dashes.lengths.count, 3);
    // Clearing the pattern also drops the offset: 9 is passed, but 0 is stored.
    Call(Cmd::SetLineDash, LineKind::MinorGrid, 9, Reals{});
    EXPECT_TRUE(dashes.lengths.empty() && dashes.offset == 0);
}

// Each change has the host draw the area again, and a command that changes nothing does not.
TEST_F(Settings, WhatChangesThePictureAsksForARedraw) {
    Add(1, {March(10), Time(9)}, {March(10), Time(10)});
    // The first row of the table stores the new highlight's id here and the second reads it, so
    // the lambdas capture it by reference and the rows have to run in order.
    int32_t highlight = 0;
    // The returned lambda copies the key, property and value, because these parameters are gone by
    // the time the row runs.
    const auto property = [&](int32_t key, ApptProperty which, double value) {
        return [=, this] { Call(Cmd::SetAppointmentProperty, key, which, value); };
    };
    // The rows share one calendar and build on each other. Where a call is repeated, the first
    // changes something and the second finds it already so. Setting Key to 2 renames appointment
    // 1, which is why the row after it addresses the appointment as 2.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[&] { highlight = Call(Cmd::AddTimeHighlight, Time(12), Time(13), Date{}, 0, 0, 0, 0xFFFF, 50.0, u""); },
         true},
        {[&] { Call(Cmd::SetTimeHighlightText, highlight, HighlightMode::Text, Date{}, 0.0, u"Lunch"); }, true},
        {[&] { Call(Cmd::SetTimeHighlightText, highlight, HighlightMode::Text, Date{}, 0.0, u"Lunch"); }, false},
        {[&] { Call(Cmd::ClearTimeHighlights, 0); }, true},
        {[&] { Call(Cmd::ClearTimeHighlights, -1); }, false},
        {[&] { Call(Cmd::SetStyledText, ApptText::Title, 1, u"<SPAN STYLE=\"font-weight:bold\">Board</SPAN>"); }, true},
        {[&] { Call(Cmd::ClearStyledText, ApptText::Title, 1); }, true},
        {[&] { Call(Cmd::ClearStyledText, ApptText::Title, 1); }, false},
        {[&] { Call(Cmd::AddStyledRun, ApptText::Title, 1, 1, 3, u"", 14, 1, 0xFFFF, 0, 0, 100.0); }, true},
        {[&] { Call(Cmd::SetExcludedPeriods, Dates{March(10)}, Longs{0}, Dates{March(11)}, Longs{0}); }, true},
        {[&] { Call(Cmd::SetExcludedPeriods, Dates{}, Longs{}, Dates{}, Longs{}); }, true},
        {[&] { Call(Cmd::SetExcludedPeriods, Dates{}, Longs{}, Dates{}, Longs{}); }, false},
        {[&] { Call(Cmd::SetLineDash, LineKind::MinorGrid, 0.0, Reals{}); }, true},
        {[&] { Call(Cmd::SetLineDash, LineKind::MinorGrid, 0.0, Reals{}); }, false},
        {[&] { Call(Cmd::SetLineWidth, LineKind::MajorGrid, 2.0); }, true},
        {[&] { Call(Cmd::SetLineWidth, LineKind::MajorGrid, 2.0); }, false},
        // A style that is added again serves what still names its id.
        {[&] { Call(Cmd::AddStyle, 3, u"Arial", 14, 1); }, true},
        {[&] { Call(Cmd::AddStyle, 3, u"Arial", 20, 0); }, false},
        {property(1, ApptProperty::ShowTime, 0), true},
        {property(1, ApptProperty::ShowTime, 0), false},
        {property(1, ApptProperty::ShowHeader, 0), true},
        {property(1, ApptProperty::ShowSecondSpan, 1), true},
        {property(1, ApptProperty::DailyWindow, 1), true},
        {property(1, ApptProperty::DailyWindow, 1), false},
        {property(1, ApptProperty::User, 4), true},
        {property(1, ApptProperty::Key, 2), true},
        {property(2, ApptProperty::Key, 2), false},
        {[&] { Call(Cmd::GetDisplayedDate); }, false},
    };
    for (size_t row = 0; row < std::size(changes); ++row) {
        Draw();
        // Drawing has to settle the request of the row before. One left pending would let the next
        // row pass without doing anything, so the test stops here.
        ASSERT_FALSE(host.WantsRedraw(area)) << row;
        changes[row].first();
        EXPECT_EQ(host.WantsRedraw(area), changes[row].second) << row;
    }
    // Rows that expect no redraw are therefore accepted calls that had nothing to change, not
    // refused ones.
    EXPECT_TRUE(TakeFailures().empty());
}

// Adding 1, 2, 1 keeps the duplicate. Removing 1 takes out the first entry and leaves 2, 1, and
// removing 9, which is not in the list, changes nothing.
TEST_F(Settings, UndimmedKeysAreCountedAndRedrawOnlyUnderTheOverlay) {
    Record().marks.redraw = false;
    for (const int32_t key : {1, 2, 1}) Call(Cmd::AddUndimmedAppointment, key);
    for (const int32_t key : {1, 9}) Call(Cmd::RemoveUndimmedAppointment, key);
    EXPECT_TRUE(std::ranges::equal(Record().look.undimmedKeys, Longs{2, 1}));
    EXPECT_FALSE(host.WantsRedraw(area));

    Call(Cmd::SetDimOverlay, true);
    // Reset after the overlay is switched on, so that the redraw checked below can come from the
    // removal alone.
    Record().marks.redraw = false;
    // Key 0 empties the whole list instead of naming one appointment.
    Call(Cmd::RemoveUndimmedAppointment, 0);
    EXPECT_TRUE(Record().look.undimmedKeys.empty());
    EXPECT_TRUE(host.WantsRedraw(area));
}

// In the first two loops a valid value comes first, so that the bad ones after it have something
// to spoil: 3601 and -1 leave the time step at 3600.
TEST_F(Settings, NumbersOutOfRangeAreIgnoredOrLimited) {
    for (const int32_t seconds : {3600, 3601, -1}) Call(Cmd::SetTimeStep, seconds);
    EXPECT_EQ(Call(Cmd::GetTimeStep), 3600);
    for (const int32_t mode : {1, 3, -1}) Call(Cmd::SetSelectionMode, mode);
    EXPECT_EQ(Call(Cmd::GetSelectionMode), SelectionMode::Single);
    // Sizes 0 and 21 leave the 7 stored before them, while 20 is still accepted.
    for (const auto& [size, stored] : {std::pair(7, 7), std::pair(0, 7), std::pair(21, 7), std::pair(20, 20)}) {
        Call(Cmd::SetCornerRadius, size);
        EXPECT_EQ(Record().look.cornerSize, stored);
    }
}

}  // namespace
}  // namespace velto::test
