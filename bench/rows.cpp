// The row views: large resource timelines, large plans and long ranges.
#include "bench/figure.h"
#include "model/appointment_properties.h"
#include "model/area.h"

namespace velto::bench {
namespace {

// Times render passes of the row views, after scrolling and after a change to one appointment. A
// Fill function sets the view and puts in the data for a number of rooms, tasks or days.
// PassAfterScrolling and PassAfterChange take it as a template argument, call it once and make a
// first pass before timing. FillMeasuredPlan and FillDayRows build on another filling and change
// one setting after it.
constexpr CalDate kFirstDay{6, 1, 2025};
constexpr std::array<int64_t, 3> kUserCounts{20, 200, 2000};
constexpr std::array<int64_t, 3> kTaskCounts{200, 2000, 20000};
constexpr std::array<int64_t, 3> kDayCounts{7, 1000, 10000};
constexpr double kScrollBudget = 16;
constexpr double kChangeBudget = 100;

host::Date Day(int64_t index) {
    const CalDate date = DateAddDays(kFirstDay, index);
    return {date.day, date.month, date.year};
}

void Show(Bench& bench, ViewKind kind, int64_t days, int32_t atOnce) {
    bench.Call(Cmd::SetView, kind);
    bench.Call(Cmd::SetDisplayedDate, Day(0));
    bench.Call(Cmd::SetDayCount, days);
    bench.Call(Cmd::SetVisibleDays, atOnce);
}

// Fifty bookings for each room over four weeks, some of which overlap.
void FillRooms(Bench& bench, int64_t rooms) {
    constexpr int32_t kBookings = 50;
    constexpr int32_t kDays = 28;
    Show(bench, ViewKind::UserRows, kDays, kDaysPerWeek);
    for (int32_t room = 1; room <= rooms; ++room) bench.Call(Cmd::AddUser, room, u"Meeting room");
    for (int32_t key = 0; key < rooms * kBookings; ++key) {
        // Bookings come in rounds of one for each room. The stride of 11 shares no factor with 28,
        // so 28 rounds reach each day once. With 20 rooms, key 45 is in round 2: day 22, from
        // 6:00, in room 6.
        const host::Date day = Day(key / rooms * 11 % kDays);
        const int32_t start = host::Time(6 + key * 7 % 9);
        bench.Call(Cmd::AddAppointment, key + 1, u"Review", u"", false, day, start, day, start + host::Time(6),
                   key % rooms + 1);
    }
}

// Phases of a hundred tasks in groups of ten. Every task follows the one before, and every fiftieth a far one.
void FillPlan(Bench& bench, int64_t tasks) {
    constexpr int32_t kDays = 60;
    Show(bench, ViewKind::Gantt, kDays, kDays / 2);
    bench.Call(Cmd::SetOption, AreaOption::SideTableWidth, 240);
    bench.Call(Cmd::AddColumn, 1, 120, u"Owner", u"", 1);
    for (int32_t index = 0; index < tasks; ++index) {
        const int32_t key = index + 1;
        // Starts stay within days 0 to 54, so the end four days later still falls in the 60
        // displayed.
        const int32_t day = index % (kDays - 5);
        bench.Call(Cmd::AddAppointment, key, u"Pour the foundations of the east wing", u"", false, Day(day), 0,
                   Day(day + 4), 0, 0);
        bench.Call(Cmd::SetColumnCell, 1, key, u"Site crew");
        // Tasks point at the head of their ten, and heads at the first of their hundred: key 14
        // goes under 11, and 11 under 1. Key 101 comes out as its own parent and so stays at the
        // top. A parent has the lower key, so it has been added already.
        const int32_t parent = index % 10 != 0 ? key - index % 10 : key - index % 100;
        if (parent != key) bench.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Parent, 1.0 * parent);
        // The link takes the key of its later task as its number. Index 50 links task 25 to task
        // 51 and not 50 to 51. The last argument runs through the link types 1 to 4.
        if (index > 0) bench.Call(Cmd::AddLink, key, index % 50 == 0 ? index / 2 : index, key, 1 + index % 4);
    }
}

void FillMeasuredPlan(Bench& bench, int64_t tasks) {
    FillPlan(bench, tasks);
    bench.Call(Cmd::SetOption, AreaOption::RowHeightMode, 0);
}

// Twenty rooms with a booking a day, and every night excluded.
void FillLongRange(Bench& bench, int64_t days) {
    constexpr int32_t kRooms = 20;
    Show(bench, ViewKind::UserRows, days, kDaysPerWeek);
    for (int32_t room = 1; room <= kRooms; ++room) bench.Call(Cmd::AddUser, room, u"Meeting room");
    host::Dates evenings, mornings;
    for (int32_t day = 0; day < days; ++day) {
        bench.Call(Cmd::AddAppointment, day + 1, u"Review", u"", false, Day(day), host::Time(9), Day(day),
                   host::Time(17), day % kRooms + 1);
        evenings.push_back(Day(day));
        mornings.push_back(Day(day + 1));
    }
    // The four lists go together by index: night 0 runs from 18:00 on day 0 to 8:00 on day 1. The
    // bookings, from 9:00 to 17:00, stay clear of the nights.
    bench.Call(Cmd::SetExcludedPeriods, evenings, host::Longs(days, host::Time(18)), mornings,
               host::Longs(days, host::Time(8)));
}

void FillDayRows(Bench& bench, int64_t days) {
    FillLongRange(bench, days);
    // Has to follow the filling, which sets the user rows itself.
    bench.Call(Cmd::SetView, ViewKind::DayRows);
}

using Fill = void (*)(Bench&, int64_t);

// An offscreen area has no scroll bars, so the offsets are set in its record.
template <Fill fill>
void PassAfterScrolling(benchmark::State& state) {
    Bench bench;
    fill(bench, state.range(0));
    // Comes before the loop, which reads the largest offsets, and those depend on the content laid
    // out.
    bench.Pass();
    AreaScroll& scroll = AreaFindById<CalendarArea>(bench.area)->scroll;
    for (auto _ : state) {
        for (ScrollOffset* offset : {&scroll.rows, &scroll.userRows, &scroll.timeline}) {
            // Steps by a seventh and wraps within 0 to maximum: from 700 of 700 the next offset is
            // 800 % 701 = 99. The + 1 also keeps the divisor above zero when there is nothing to
            // scroll.
            offset->value = (offset->value + offset->maximum / 7) % (offset->maximum + 1);
        }
        bench.Pass();
    }
}

template <Fill fill>
void PassAfterChange(benchmark::State& state) {
    Bench bench;
    fill(bench, state.range(0));
    bench.Pass();
    int32_t minute = 0;
    for (auto _ : state) {
        // Goes from 5:01 to 5:59 and on to 5:00, so each round differs from the last. Appointment
        // 2 ends later than that in the fillings used here, so its length stays positive. In the
        // plan it is a task without children.
        bench.Call(Cmd::SetAppointmentProperty, 2, ApptProperty::StartTime, 1.0 * host::Time(5, ++minute % 60));
        bench.Pass();
    }
}

const Figure kFigures[] = {
    {"User rows (50 bookings each): pass after scrolling", kUserCounts, kScrollBudget, PassAfterScrolling<FillRooms>},
    {"User rows (50 bookings each): pass after a change", kUserCounts, kChangeBudget, PassAfterChange<FillRooms>},
    {"Gantt tasks and links: pass after scrolling", kTaskCounts, kScrollBudget, PassAfterScrolling<FillPlan>},
    {"Gantt tasks and links: pass after a change", kTaskCounts, kChangeBudget, PassAfterChange<FillPlan>},
    {"Gantt with fitted rows: pass after scrolling", kTaskCounts, kScrollBudget, PassAfterScrolling<FillMeasuredPlan>},
    {"Gantt with fitted rows: pass after a change", kTaskCounts, kChangeBudget, PassAfterChange<FillMeasuredPlan>},
    {"Timeline days without nights: pass after scrolling", kDayCounts, kScrollBudget,
     PassAfterScrolling<FillLongRange>},
    {"Day rows: pass after scrolling", kDayCounts, kScrollBudget, PassAfterScrolling<FillDayRows>},
};

}  // namespace
}  // namespace velto::bench
