// Whatever the host sets, the time grids and the month grid stay within bounds and clear of undefined behaviour.
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

// Sets up a calendar for two users whose appointments, highlight and options lie at or past the
// usual limits, and then draws it in four views after each further change. The constructor's data
// stays in place throughout, so an odd option, date, inset or size always meets odd appointments
// too.
class GridExtremes : public GridTest {
protected:
    GridExtremes() {
        AddUsers(2);
        Call(Cmd::SetDaysPerUser, 2);
        for (const AreaOption option : {AreaOption::MoreIndicators, AreaOption::ShowCurrentTime, AreaOption::WrapText,
                                        AreaOption::RulerPerUser, AreaOption::ShowWeekColumn}) {
            Set(option, true);
        }
        Set(AreaOption::TextLines, 2);
        Call(Cmd::AddTimeHighlight, INT32_MIN, INT32_MAX, Date{}, 1, 0, 0, 0, 50.0, u"Always");
        Add(1, {March(10), Time(9)}, {March(10), Time(10)}, 1);
        // The times lie at both ends of int32_t, so their difference does not fit in one.
        AddStored(2, {{1, 1, 1}, INT32_MIN}, {{31, 12, 9999}, INT32_MAX}, 1);
        AddStored(3, {March(10), INT32_MAX}, {March(11), INT32_MIN}, 2);
        // Day 40 and month 13 are in no calendar.
        Add(4, {{40, 2, 2025}, Time(9)}, {{1, 13, 2025}, 0}, 2);
        AddAllDay(5, {}, {31, 12, 9999}, 1);
        // Ends two days before it starts.
        AddAllDay(6, March(12), March(10), 2);
        AddAllDay(7, March(10), March(10), 2);
        Set(1, ApptProperty::BoxStyle, ToNumber(BoxStyle::Frame));
        Select(2);
    }

    // The sanitizers do the checking.
    void DrawEveryGrid() {
        for (const ViewKind kind : {ViewKind::Days, ViewKind::Month, ViewKind::UserColumns, ViewKind::SplitDays}) {
            Call(Cmd::SetView, kind);
            Draw();
        }
    }
};

TEST_F(GridExtremes, AnyOptionValue) {
    for (const bool fixed : {false, true}) {
        Set(AreaOption::FixedScale, fixed);
        Set(AreaOption::MonthListMode, fixed);
        for (const AreaOption option :
             {AreaOption::DayWidth, AreaOption::SecondsPerPixel, AreaOption::AllDayBandHeight, AreaOption::FrameWidth,
              AreaOption::FirstHeaderHeight, AreaOption::SecondHeaderHeight, AreaOption::WeekColumnWidth,
              AreaOption::MonthEntryHeight, AreaOption::MonthEntryMaxHeight, AreaOption::CurrentTimeOffset}) {
            // Put back after the three values, so that one extreme option at a time is tried.
            const int32_t before = Call(Cmd::GetOption, option);
            for (const int32_t value : {INT32_MIN, 0, INT32_MAX}) {
                Set(option, value);
                DrawEveryGrid();
            }
            Set(option, before);
        }
    }
}

TEST_F(GridExtremes, AnyDateSizeOrInset) {
    for (const Date date : {Date{}, Date{31, 2, 2025}, Date{10, 13, 2025}, March(10)}) {
        Call(Cmd::SetDisplayedDate, date);
        DrawEveryGrid();
    }
    // The next day would fall in a year past INT16_MAX.
    ShowStored({31, 12, INT16_MAX});
    DrawEveryGrid();
    // 1e300 is a finite double but far beyond the range of a float.
    for (const double inset : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        Set(0, ApptProperty::TitleTopInset, inset);
        Set(0, ApptProperty::TitleLeftInset, inset);
        DrawEveryGrid();
    }
    // The sides are top, left, bottom, right: no height at all, then a bottom above the top, then
    // a width of 65535, more than an int16_t holds.
    for (const host::Rect rect : {host::Rect{0, 0, 0, 500}, {50, 0, 0, 500}, {INT16_MIN, INT16_MIN, 0, INT16_MAX}}) {
        host.Resize(area, rect);
        DrawEveryGrid();
    }
}

}  // namespace
}  // namespace velto::test
