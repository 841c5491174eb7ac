// The days that each view displays.
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using DisplayedDays = CalendarTest;

TEST_F(DisplayedDays, FollowTheViewAndItsSettings) {
    const CalDate may{20, 5, 2025};
    const struct {
        ViewSettings view;
        CalDate first, last;
        bool monthStartsAtFirst = true;
    } kCases[] = {
        {{ViewKind::Day, may}, may, may},
        {{ViewKind::Gantt, may, 15}, may, {3, 6, 2025}},
        {{.kind = ViewKind::UserColumns, .baseDate = may, .daysPerUser = 2}, may, {21, 5, 2025}},
        {{.kind = ViewKind::UserColumns, .baseDate = may, .daysPerUser = INT32_MAX}, may, {4, 10, 2052}},
        {{ViewKind::MonthRows, {15, 3, 2025}, 40}, {1, 3, 2025}, {30, 4, 2025}},
        {{ViewKind::Month, may}, {28, 4, 2025}, {1, 6, 2025}},
        {{ViewKind::Month, may}, {19, 5, 2025}, {1, 6, 2025}, false},
        {{ViewKind::Month, {9, 3, 2025}}, {24, 2, 2025}, {6, 4, 2025}},
        {{ViewKind::Month, {9, 2, 2021}}, {1, 2, 2021}, {28, 2, 2021}},
        {{.kind = ViewKind::Month, .baseDate = may, .weekStartsMonday = false}, {27, 4, 2025}, {31, 5, 2025}},
        {{.kind = ViewKind::Month, .baseDate = may, .monthWeekRows = 2}, {28, 4, 2025}, {11, 5, 2025}},
    };
    for (const auto& test : kCases) {
        Record().view = test.view;
        Record().options.monthStartsAtFirst = test.monthStartsAtFirst;
        EXPECT_EQ(LayoutDisplayedRange(Record()), SpanOfDays(test.first, test.last)) << &test - kCases;
    }
}

TEST_F(DisplayedDays, AReloadComesOnlyWhenTheyMove) {
    Record().view.kind = ViewKind::Month;
    AddAllDay(1, March(10), March(10));
    Call(Cmd::SetDisplayedDate, March(20));
    Call(Cmd::SetDisplayedDate, Date{0, 4, 2025});
    EXPECT_EQ(Call(Cmd::GetDisplayedDate).date(), March(20));
    EXPECT_TRUE(heard.empty());

    react = [&](const host::MethodCall& call) { return AddAllDay(2, call.startDate, call.endDate), 0; };
    Call(Cmd::SetOption, AreaOption::MonthStartsAtFirst, false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].startDate, March(17));
    EXPECT_EQ(Call(Cmd::AppointmentExists, 1), 0);

    Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    react = nullptr;
    Call(Cmd::SetDisplayedDate, Date{1, 13, 2025});
    EXPECT_EQ(Call(Cmd::GetDisplayedDate).date(), (Date{1, 13, 2025}));
    EXPECT_EQ(Call(Cmd::AppointmentExists, 2), 1);
}

}  // namespace
}  // namespace velto::test
