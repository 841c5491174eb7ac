// No setting makes a row view crash, hang or draw without end.
#include "tests/views/rows/row_view_test.h"

namespace velto::test {
namespace {

// Feeds extreme dates, times and option values to the four row views and draws after each change.
// The constructor fills one chart with spans that are huge, reversed or not in any calendar, and
// DrawAllViews then takes that same chart through each view. The tests compare no picture: what
// counts is that every pass returns.
class RowExtremesTest : public RowViewTest {
protected:
    RowExtremesTest() : RowViewTest(ViewKind::Gantt) {
        Call(Cmd::AddUser, 1, u"Ada");
        Add(1, {{1, 1, 1970}, 1}, {{1, 1, 2106}}, 1);
        AddStored(2, {March(12), INT32_MAX}, {March(11), INT32_MIN}, 1);
        Add(3, {{31, 13, 2025}}, {{0, 0, 0}}, 1);
        Set(1, ApptProperty::Progress, 50);
        Set(2, ApptProperty::BarHeight, INT32_MAX);
        Call(Cmd::AddLink, 1, 1, 2, LinkType::StartToFinish);
        for (const AreaOption option : {AreaOption::UserRowLinks, AreaOption::UsersUnderBars, AreaOption::MinuteGrid,
                                        AreaOption::ExtraScaleRow, AreaOption::RulerPerUser}) {
            Set(option, true);
        }
    }

    void DrawAllViews() {
        for (const ViewKind kind : {ViewKind::UserRows, ViewKind::Gantt, ViewKind::DayRows, ViewKind::MonthRows}) {
            Call(Cmd::SetView, kind);
            Draw();
        }
    }
};

TEST_F(RowExtremesTest, Options) {
    using enum AreaOption;
    for (const AreaOption option :
         {LineHeight, BarHeight, TicksPerHour, FirstHeaderHeight, SecondHeaderHeight, ThirdHeaderHeight, WeeksThreshold,
          MonthsThreshold, QuartersThreshold, YearsThreshold, SideTableWidth, CellTopInset, RowHeightMode}) {
        // The old value is put back after the three extremes, so each option is tried alone
        // against the fixture's own settings.
        const int32_t before = Get(option);
        for (const int32_t value : {INT32_MIN, 0, INT32_MAX}) {
            Set(option, value);
            DrawAllViews();
        }
        Set(option, before);
    }
}

TEST_F(RowExtremesTest, Dates) {
    // Years reach both ends of int16_t, and 31 February, day -5 and month 13 exist in no calendar.
    for (const Date date : {Date{31, 12, INT16_MAX}, {1, 1, INT16_MIN}, {31, 2, 1900}, {-5, 13, 2025}, {1, 2, 2106}}) {
        ShowStored(date);
        for (const int32_t days : {1, 30, 400}) {
            Call(Cmd::SetDayCount, days);
            DrawAllViews();
        }
    }
}

TEST_F(RowExtremesTest, TheFinestScaleOverTheLongestRange) {
    using enum AreaOption;
    // With the thresholds out of reach a long range no longer moves to coarser units, so
    // one-minute lines meet the largest day count.
    for (const AreaOption option : {WeeksThreshold, MonthsThreshold, QuartersThreshold, YearsThreshold}) {
        Set(option, INT32_MAX);
    }
    Set(MinorGridMinutes, 1);
    Call(Cmd::SetDayCount, kMostDisplayedDays);
    Call(Cmd::SetUsersPerPage, INT32_MAX);
    DrawAllViews();
}

}  // namespace
}  // namespace velto::test
