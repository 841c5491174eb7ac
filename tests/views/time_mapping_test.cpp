// From points to moments and back, and the visible range.
#include "views/time_mapping.h"

#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

class TimeMapping : public GridTest {
protected:
    using DayAndTime = std::pair<int32_t, int32_t>;  // day 0 is no date

    // The point counts from the content's top-left corner.
    DayAndTime MomentAt(float x, float y) {
        const DateTime moment = LayoutPointToDateTime(Record(), {Content().left + x, Content().top + y});
        return {moment.date.day, moment.seconds};
    }

    std::pair<DayAndTime, DayAndTime> VisibleRange() {
        Date first, last;
        int32_t start = 0, end = 0;
        Call(Cmd::GetVisibleRange, &first, &start, &last, &end);
        return {{first.day, start}, {last.day, end}};
    }
};

TEST_F(TimeMapping, ATimeGridGivesATimeOnlyInItsContent) {
    Show(ViewKind::Days);
    EXPECT_EQ(MomentAt(250, 90), DayAndTime(12, Time(9, 30)));
    EXPECT_EQ(MomentAt(100, 0), DayAndTime(10, Time(8)));  // a border belongs to the earlier day
    EXPECT_EQ(MomentAt(250, -20), DayAndTime(12, 0));      // the all-day band
    EXPECT_EQ(MomentAt(250, -55), DayAndTime(12, 0));      // the header
    EXPECT_EQ(MomentAt(250, 5000), DayAndTime(12, 0));     // outside the area
    EXPECT_EQ(MomentAt(250, -3), DayAndTime(0, 0));        // the splitter
    EXPECT_EQ(MomentAt(-10, 90), DayAndTime(0, 0));        // the ruler
    EXPECT_EQ(TimeGridYOfTime(Record(), Time(9, 30)), Content().top + 90);
}

TEST_F(TimeMapping, UsersHaveTheirOwnDays) {
    AddUsers(2);
    Call(Cmd::SetUsersPerPage, 2);
    Call(Cmd::SetDaysPerUser, 2);
    Show(ViewKind::UserColumns);
    EXPECT_EQ(MomentAt(300, 60), DayAndTime(11, Time(9)));
    EXPECT_EQ(MomentAt(400, -20), DayAndTime(10, 0));
    Show(ViewKind::SplitDays);
    EXPECT_EQ(MomentAt(175, 60), DayAndTime(11, Time(9)));
}

TEST_F(TimeMapping, TheMonthGridGivesDates) {
    Show(ViewKind::Month);
    EXPECT_EQ(MomentAt(650, 130), DayAndTime(9, 0));
    EXPECT_EQ(MomentAt(650, -5), DayAndTime(0, 0));
}

TEST_F(TimeMapping, ATimelineGoesOnPastItsEdges) {
    Call(Cmd::SetDayCount, 14);
    Call(Cmd::SetVisibleDays, 7);
    Call(Cmd::SetExcludedPeriods, Dates{March(13)}, Longs{0}, Dates{March(13)}, Longs{Time(6)});
    Show(ViewKind::Gantt);
    Record().scroll.timeline.value = 150;
    Draw();
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(11, Time(12)), DayAndTime(18, Time(18))));
    EXPECT_EQ(MomentAt(175, 10), DayAndTime(13, Time(12)));
    EXPECT_EQ(TimelineXOfTime(Record(), DateToSeconds({13, 3, 2025}, Time(12))), Content().left + 175);
    EXPECT_EQ(MomentAt(25, 5000), DayAndTime(11, Time(18)));
}

TEST_F(TimeMapping, DayRowsGiveTheTimeInAUsersBlock) {
    AddUsers(1);
    Call(Cmd::SetUsersPerPage, 2);
    Call(Cmd::SetVisibleSeconds, Time(7, 30));
    Show(ViewKind::DayRows);
    EXPECT_EQ(MomentAt(125, 30), DayAndTime(11, Time(10, 30)));
    EXPECT_EQ(MomentAt(500, 30), DayAndTime(11, 0));
    EXPECT_EQ(MomentAt(500, 400), DayAndTime(0, 0));
}

TEST_F(TimeMapping, MonthRowsGiveNothingPastTheEndOfAMonth) {
    Call(Cmd::SetDayCount, 40);
    Show(ViewKind::MonthRows);
    EXPECT_EQ(MomentAt(690, 10).first, 31);
    EXPECT_EQ(MomentAt(670, 30).first, 30);
    EXPECT_EQ(MomentAt(690, 30), DayAndTime(0, 0));
}

TEST_F(TimeMapping, TheVisibleDaysAreThoseWhoseColumnsReachIntoTheContent) {
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(), DayAndTime()));
    Call(Cmd::SetDayCount, 14);
    Call(Cmd::SetVisibleDays, 7);
    Record().scroll.days.value = 250;
    Show(ViewKind::Days);
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(12, 0), DayAndTime(19, kLastSecondOfDay)));
}

}  // namespace
}  // namespace velto::test
