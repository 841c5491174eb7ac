// The commands that choose the view, its days and the part that is in sight.
#include "tests/support/calendar_test.h"

#include "model/appointment_properties.h"
#include "model/area.h"

namespace velto::test {
namespace {

// Drives the view commands and observes them from two sides: the range of days the area reports,
// and the Reload events recorded in `heard`.
class ViewCommandTest : public CalendarTest {
protected:
    Dates DisplayedDays() {
        Date first, last;
        // Starting at -1 lets the check below fail if the command writes no times. The range has
        // to cover whole days, from 0 to 23:59:59.
        int32_t start = -1, end = -1;
        Call(Cmd::GetDisplayedRange, &first, &start, &last, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, Time(23, 59, 59)));
        return {first, last};
    }

    size_t ReloadsBy(Cmd command, int32_t value) {
        // Earlier events are dropped, so the count belongs to this one command.
        heard.clear();
        Call(command, value);
        return ValuesOf(AreaEvent::Reload).size();
    }
};

TEST_F(ViewCommandTest, SettersKeepToTheirRanges) {
    const struct {
        Cmd set, get;
        int32_t least, most;
    } settings[] = {
        {Cmd::SetView, Cmd::GetView, 1, 9},
        {Cmd::SetDayCount, Cmd::GetDayCount, 1, 10000},
        {Cmd::SetVisibleDays, Cmd::GetVisibleDays, 0, INT32_MAX},
        {Cmd::SetVisibleHours, Cmd::GetVisibleHours, 1, 24},
        {Cmd::SetVisibleSeconds, Cmd::GetVisibleSeconds, 3600, 86400},
        {Cmd::SetMonthWeekRows, Cmd::GetMonthWeekRows, 0, 28},
        {Cmd::SetMonthDaysPerWeek, Cmd::GetMonthDaysPerWeek, 1, 7},
    };
    for (const auto& [set, get, least, most] : settings) {
        // Values outside the range are ignored, not limited. Visible hours stay at 24 after 0 and
        // 25 are tried, and then stay at 1. Trying both ends matters: with limiting, 25 would turn
        // that 1 into 24.
        for (const int32_t value : {most, least}) {
            Call(set, value);
            // Widened to 64 bits because one more than INT32_MAX, the upper bound for visible
            // days, would overflow an int32_t.
            for (const int64_t outside : {int64_t{least} - 1, int64_t{most} + 1}) Call(set, outside);
            EXPECT_EQ(Call(get), value) << ToNumber(set);
        }
    }
}

// A date that no timestamp can hold would show days that nothing can be put on: it is refused, and reloads nothing.
TEST_F(ViewCommandTest, TheDisplayedDateKeepsWithinTimestamps) {
    // The accepted days match an unsigned 32-bit count of seconds from 1970, which runs out during
    // 7 February 2106. That day still counts as fitting, and the next one does not.
    const std::pair<Date, bool> kDates[] = {{{31, 12, 1969}, false}, {{1, 1, 1970}, true},   {{1, 1, 1601}, false},
                                            {{7, 2, 2106}, true},    {{8, 2, 2106}, false},  {{28, 2, 2106}, false},
                                            {{1, 3, 2106}, false},   {{1, 1, 32767}, false}, {March(10), true}};
    for (const auto& [date, fits] : kDates) {
        SCOPED_TRACE(testing::Message() << date.day << "." << date.month << "." << date.year);
        // Read anew in each row because accepted dates move it: after 7 February 2106 is taken,
        // the four refused dates that follow must leave that day in place.
        const Date before = Call(Cmd::GetDisplayedDate).date();
        heard.clear();
        Call(Cmd::SetDisplayedDate, date);
        EXPECT_EQ(Call(Cmd::GetDisplayedDate).date(), fits ? date : before);
        EXPECT_EQ(TakeFailures(), fits ? std::vector<ResultCode>{} : std::vector{ResultCode::DateOutOfRange});
        EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), fits ? 1u : 0u);
    }
    // An empty date is no failure, unlike the refused dates above, and March 10 from the last row
    // is still the displayed date.
    Call(Cmd::SetDisplayedDate, Date{});
    EXPECT_EQ(Call(Cmd::GetDisplayedDate).date(), March(10));
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

TEST_F(ViewCommandTest, TheDisplayedRangeFollowsTheView) {
    Call(Cmd::SetDisplayedDate, March(15));
    Call(Cmd::SetDayCount, 40);
    Call(Cmd::SetDaysPerUser, 3);
    // Forty days from March 15 end on April 23, and three days per user on March 17. The month
    // view fills whole weeks, from Monday, February 24, to Sunday, April 6.
    const std::pair<ViewKind, Dates> ranges[] = {
        {ViewKind::Day, {March(15), March(15)}},          {ViewKind::Days, {March(15), {23, 4, 2025}}},
        {ViewKind::UserColumns, {March(15), March(17)}},  {ViewKind::MonthRows, {March(1), {30, 4, 2025}}},
        {ViewKind::Month, {{24, 2, 2025}, {6, 4, 2025}}},
    };
    for (const auto& [kind, days] : ranges) {
        Call(Cmd::SetView, kind);
        EXPECT_EQ(DisplayedDays(), days) << ToNumber(kind);
    }
    // The month view is still set from the last row. With weeks from Sunday the first row begins
    // on February 23, and two rows of seven days end on March 8.
    Call(Cmd::SetWeekStartsMonday, false);
    Call(Cmd::SetMonthWeekRows, 2);
    EXPECT_EQ(DisplayedDays(), (Dates{{23, 2, 2025}, March(8)}));
}

TEST_F(ViewCommandTest, WhatMayMoveTheRangeReloads) {
    const std::pair<Cmd, int32_t> changes[] = {
        {Cmd::SetView, 3}, {Cmd::SetDayCount, 5}, {Cmd::SetDaysPerUser, 2}, {Cmd::SetWeekStartsMonday, 0}};
    for (const auto& [command, value] : changes) {
        EXPECT_EQ(ReloadsBy(command, value), 1u) << ToNumber(command);
        // The same value again moves nothing, so it must not reload.
        EXPECT_EQ(ReloadsBy(command, value), 0u) << ToNumber(command);
    }
    EXPECT_EQ(ReloadsBy(Cmd::SetMonthWeekRows, 0), 1u);
    Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    EXPECT_EQ(ReloadsBy(Cmd::SetView, 1), 0u);
}

// The method loads each day that a Reload event announces, and in its first answer moves the days. Once it has
// answered, it hears of the days it moved to, and finds each of them, and no other, loaded.
TEST_F(ViewCommandTest, DaysThatTheMethodMovesToWhileItLoadsAreLoadedNext) {
    bool moved = false;
    std::function<void()> move;
    const auto load = [&](const host::MethodCall& call) {
        if (AreaEvent{call.event} != AreaEvent::Reload) return 0;
        const CalDate first{call.startDate.day, call.startDate.month, call.startDate.year};
        // Both ends belong to the range, hence the one added: March 10 to 16 is six days apart but
        // seven days long.
        const int32_t days = DateDaysBetween(first, {call.endDate.day, call.endDate.month, call.endDate.year}) + 1;
        for (int32_t day = 0; day < days; ++day) {
            const CalDate date = DateAddDays(first, day);
            // The day number doubles as the key, so the keys alone tell later which days were
            // loaded.
            AddAllDay(DateToDayNumber(date), {date.day, date.month, date.year}, {date.day, date.month, date.year});
        }
        // `std::exchange` returns the old flag, so the move happens in the first answer of a
        // round, after the days of that event have been added.
        if (!std::exchange(moved, true)) move();
        return 0;
    };
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"two weeks on", [&] { Call(Cmd::SetDisplayedDate, March(24)); }},
        {"fourteen days", [&] { Call(Cmd::SetDayCount, 14); }},
        {"the month", [&] { Call(Cmd::SetView, ViewKind::Month); }},
    };
    for (const auto& [name, change] : moves) {
        SCOPED_TRACE(name);
        // The starting days are set with no reaction in place. Otherwise these commands could
        // already load days, and in the first round call `move` while it is still empty.
        react = nullptr;
        Call(Cmd::SetView, ViewKind::Days);
        Call(Cmd::SetDayCount, 7);
        Call(Cmd::SetDisplayedDate, March(10));
        react = load;
        moved = false;
        move = change;
        heard.clear();
        Call(Cmd::Reload);
        // One event for the days at the start and one for the days moved to, however many
        // appointments were added in between.
        ASSERT_EQ(heard.size(), 2u);
        const Dates days = DisplayedDays();
        EXPECT_EQ((Dates{heard[1].startDate, heard[1].endDate}), days);
        Longs keys{0};
        Call(Cmd::GetAppointmentIds, 0, &keys);
        const auto dayNumber = [](Date date) { return DateToDayNumber({date.day, date.month, date.year}); };
        // March 10 to 23 gives 14 keys in the second round. If the first answer's seven days were
        // not emptied before the second load, there would be 21.
        ASSERT_EQ(keys.size(), size_t(dayNumber(days[1]) - dayNumber(days[0]) + 1));
        EXPECT_EQ(keys.front(), dayNumber(days[0]));
        EXPECT_EQ(keys.back(), dayNumber(days[1]));
    }
}

// A method that moves the days every time it loads still ends; one that turned reloading on range changes off hears
// only the reload it asked for.
TEST_F(ViewCommandTest, AMethodThatMovesTheDaysEveryTimeIsHeardAFewTimes) {
    // The callback raises this before each use, so its answers move the calendar to March 11, 12
    // and 13.
    int16_t day = 10;
    react = [&](const host::MethodCall& call) {
        if (AreaEvent{call.event} == AreaEvent::Reload) Call(Cmd::SetDisplayedDate, March(++day));
        return 0;
    };
    Call(Cmd::Reload);
    // The reload asked for and two that follow it. The third answer still moves the date to March
    // 13, but no further event announces that.
    EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), 3u);
    EXPECT_EQ(Call(Cmd::GetDisplayedDate).date(), March(13));
    Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    heard.clear();
    Call(Cmd::Reload);
    EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), 1u);
}

// A first load by commands alone is lost to the next change of the days, unless it went to a calendar of its own.
TEST_F(ViewCommandTest, AReloadEmptiesTheReloadingCalendarsEvenWhereNoMethodHears) {
    constexpr int32_t kKept = 7;
    Call(Cmd::SetCallbackMethod, u"");
    Call(Cmd::AddCalendar, kKept);
    // Adds a pair on the same day: `key` stays in the calendar it was added to, and `key + 1` goes
    // to the kept one.
    const auto load = [&](int32_t key) {
        AddAllDay(key, March(10), March(10));
        AddAllDay(key + 1, March(10), March(10));
        Call(Cmd::SetAppointmentProperty, key + 1, ApptProperty::Calendar, static_cast<double>(kKept));
    };
    // The rows run in order, so the later ones act on the month view set by the first. March 20 is
    // within the month shown and keeps the appointments, while a new day count empties the
    // calendar even though the month view is set.
    const struct {
        Cmd command;
        int32_t value;
        Date date;
        bool empties;
    } changes[] = {{Cmd::SetView, ToNumber(ViewKind::Month), {}, true},
                   {Cmd::SetDisplayedDate, 0, March(20), false},  // in the same month
                   {Cmd::SetDisplayedDate, 0, {9, 4, 2025}, true},
                   {Cmd::SetDayCount, 3, {}, true}};
    int32_t key = 1;
    for (const auto& [command, value, date, empties] : changes) {
        load(key);
        if (command == Cmd::SetDisplayedDate) {
            Call(command, date);
        } else {
            Call(command, value);
        }
        EXPECT_EQ(Call(Cmd::AppointmentExists, key), !empties) << ToNumber(command) << " " << value;
        EXPECT_EQ(Call(Cmd::AppointmentExists, key + 1), 1);
        // Two keys per round, because the appointment in the kept calendar is still there and its
        // key remains in use.
        key += 2;
    }
}

TEST_F(ViewCommandTest, AnotherViewStartsUnscrolledAndWithEmptyCells) {
    AreaScroll& scroll = Record().scroll;
    scroll.days.value = scroll.rows.value = scroll.timeline.value = 50;
    // A cell put directly into the record, with the scroll offsets above, gives the change of view
    // something to reset.
    ArrayAppend(Record().columns[0].cells);
    Call(Cmd::SetView, ViewKind::Days);
    // Setting the Days view leaves the cell alone, so the emptying checked below is the work of
    // the change to Gantt.
    EXPECT_EQ(Record().columns[0].cells.count, 1);

    Call(Cmd::SetView, ViewKind::Gantt);
    EXPECT_EQ(scroll.days.value + scroll.rows.value + scroll.timeline.value, 0);
    EXPECT_TRUE(Record().columns[0].cells.empty());
}

TEST_F(ViewCommandTest, TheFirstVisibleTimeStaysInTheDayWindow) {
    // Among these are a start before 0, an end one second past 24:00, and a reversed pair whose
    // difference does not fit in 32 bits.
    const std::pair<int32_t, int32_t> refused[] = {
        {Time(9), Time(24)}, {Time(8), Time(19)}, {-1, Time(20)}, {0, Time(24, 0, 1)}, {INT32_MAX, INT32_MIN}};
    for (const auto& [start, end] : refused) EXPECT_EQ(Call(Cmd::SetDayWindow, start, end), ResultCode::BadRange);
    EXPECT_EQ(TakeFailures().size(), std::size(refused));

    EXPECT_EQ(Call(Cmd::SetDayWindow, Time(5), Time(19)), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(7));
    int32_t start = 0, end = 0;
    Call(Cmd::GetDayWindow, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(5), Time(19)));

    // Thirteen hours that end by 19:00 must start by 6:00, so the first visible time moves back
    // from 7:00.
    Call(Cmd::SetVisibleHours, 13);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(6));
    // Too early a time is limited to the start of the window, here 5:00, and not refused.
    Call(Cmd::SetFirstVisibleTime, INT32_MIN);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(5));

    Call(Cmd::SetOption, AreaOption::FixedScale, true);
    Call(Cmd::SetOption, AreaOption::SecondsPerPixel, 10);
    // Drawn before the time is set, so that the layout whose content height is used below exists
    // at this scale.
    Draw();
    Call(Cmd::SetFirstVisibleTime, INT32_MAX);
    // At ten seconds a pixel the height decides how much time is in sight. A content height of 600
    // pixels would show 6000 seconds, or 1:40, and make 17:20 the latest first time.
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(19) - 10 * Record().layout.content.height());
}

TEST_F(ViewCommandTest, ScrollingToAUserLandsOnItsRowOrColumn) {
    for (const int32_t user : {11, 12, 13, 14}) Call(Cmd::AddUser, user, u"");
    Call(Cmd::SetView, ViewKind::UserRows);
    Call(Cmd::SetUserRowHeight, 11, 75);
    UserFind(Record(), 12)->visible = false;
    for (const int32_t key : {1, 2}) Add(key, {March(10), Time(9)}, {March(10), Time(10)}, 13);
    EXPECT_EQ(Call(Cmd::ScrollToUser, 14), ResultCode::Ok);
    // The offset is 135: the 75 set for user 11, and 60 more before user 14, where user 13's row
    // has to hold two appointments at the same hour.
    EXPECT_EQ(Record().scroll.userRows.value, 75 + 2 * 20 + 20);
    Call(Cmd::SetOption, AreaOption::UserTree, true);
    // In the tree a child comes right after its parent, so user 14 moves ahead of user 13 and just
    // the 75 of user 11 lies above it.
    UserFind(Record(), 14)->parentId = 11;
    Call(Cmd::ScrollToUser, 14);
    EXPECT_EQ(Record().scroll.userRows.value, 75);
    // No user 0 was added, yet this is not a failure: it scrolls back to the top.
    Call(Cmd::ScrollToUser, 0);
    EXPECT_EQ(Record().scroll.userRows.value, 0);

    Call(Cmd::SetView, ViewKind::UserColumns);
    Call(Cmd::ScrollToUser, 13);
    // The unknown user is told by the return value alone. The first user stays 13, and no failure
    // is recorded.
    EXPECT_EQ(Call(Cmd::ScrollToUser, 99), ResultCode::NoSuchUser);
    EXPECT_EQ(Call(Cmd::GetOption, AreaOption::FirstUser), 13);
    EXPECT_TRUE(TakeFailures().empty());
}

}  // namespace
}  // namespace velto::test
