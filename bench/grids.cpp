// Passes over the time grids and the month grid, and the lanes in their worst cases.
#include <random>

#include "bench/figure.h"
#include "model/appointment_properties.h"
#include "model/view_state.h"

namespace velto::bench {
namespace {

// Times render passes over calendars of many meetings, and the upkeep of the lanes without
// drawing. Each benchmark function builds a Calendar, fills it outside the timed loop and hands
// the loop to MeasurePasses or MeasureLanes. Where a change is wanted, MoveOne shifts appointment
// 1 before each measured step, so that key has to exist and lie in the displayed range. The sizes
// in state.range(0) are numbers of appointments.
constexpr CalDate kMonday{3, 3, 2025};
constexpr int32_t kTenYears = 3650;
constexpr int32_t kFourWeeks = 28;
constexpr int32_t kUsers = 5;
constexpr std::array<int64_t, 3> kCrowds{50, 500, 5000};

host::Date Day(int64_t daysFromMonday) {
    const CalDate date = DateAddDays(kMonday, daysFromMonday);
    return {date.day, date.month, date.year};
}

struct Calendar : Bench {
    // Left at its default seed, so each Calendar draws from the same sequence and runs can be
    // compared.
    std::minstd_rand random;
    int32_t moves = 0;

    explicit Calendar(ViewKind kind) {
        Call(Cmd::SetDisplayedDate, Day(0));
        Call(Cmd::SetView, kind);
        Call(Cmd::SetDaysPerUser, kDaysPerWeek);
        for (int32_t user = 1; user <= kUsers; ++user) Call(Cmd::AddUser, user, u"Room");
    }

    int32_t Below(int32_t limit) { return static_cast<int32_t>(random() % limit); }

    // Users follow from the key in turn: key 1 goes to user 2, key 5 to user 1. With moreDays at 0
    // the appointment ends on the day it starts.
    void Add(int32_t key, bool allDay, int32_t day, int32_t start, int32_t moreDays, int32_t end) {
        Call(Cmd::AddAppointment, key, u"Design review", u"Second floor", allDay, Day(day), start, Day(day + moreDays),
             end, 1 + key % kUsers);
    }

    // Meetings in working hours, in no order; one in twenty may take whole days. The first is always shown.
    void AddMeetings(int64_t count, int32_t firstDay, int32_t days, bool someAllDay) {
        for (int32_t key = 1; key <= count; ++key) {
            const bool allDay = someAllDay && key % 20 == 0;
            // Quarter hours from 8:00 to 17:45, as 15 * 39 is 585 minutes. The length added below
            // is 30 to 120 minutes.
            const int32_t start = host::Time(8, 15 * Below(40));
            Add(key, allDay, key == 1 ? 0 : firstDay + Below(days), start, allDay ? Below(3) : 0,
                start + host::Time(0, 30 + 15 * Below(7)));
        }
    }

    // Alternates between 7:01 and 7:00, so each call is a real change. Both lie before the end of
    // appointment 1 in every filling here, so its length stays positive.
    void MoveOne() {
        Call(Cmd::SetAppointmentProperty, 1, ApptProperty::StartTime, static_cast<double>(host::Time(7, ++moves % 2)));
    }

    void MeasurePasses(benchmark::State& state, bool moving) {
        // Keeps whatever only the first pass over a new area has to do out of the time.
        Pass();
        for (auto _ : state) {
            if (moving) MoveOne();
            Pass();
        }
    }

    // This command brings the lanes up to date and draws nothing.
    void MeasureLanes(benchmark::State& state) {
        for (auto _ : state) {
            MoveOne();
            Call(Cmd::GetUserRowHeight, 1);
        }
    }
};

template <ViewKind kind, bool moving>
void PassInTenYears(benchmark::State& state) {
    Calendar calendar(kind);
    // Day 0, the displayed date, falls in the middle: the days run from -1825 to 1824.
    calendar.AddMeetings(state.range(0), -kTenYears / 2, kTenYears, true);
    calendar.MeasurePasses(state, moving);
}

// Set up so that every one is drawn: no all-day bars take their room, and indented boxes stay wide enough for texts.
template <ViewKind kind, int32_t days>
void PassOverCrowd(benchmark::State& state) {
    Calendar calendar(kind);
    calendar.Call(Cmd::SetOption, AreaOption::OverlapMode, OverlapMode::Indent);
    calendar.Call(Cmd::SetOption, AreaOption::MonthListMode, false);
    calendar.AddMeetings(state.range(0), 0, days, false);
    calendar.MeasurePasses(state, true);
}

void LanesOfOneDay(benchmark::State& state) {
    Calendar calendar(ViewKind::Days);
    for (int32_t key = 1; key <= state.range(0); ++key) {
        // Starts fall before 12:00 and ends from 13:00 to just before 23:00, so any two of them
        // overlap in the hour between.
        calendar.Add(key, false, 0, calendar.Below(host::Time(12)), 0, host::Time(13) + calendar.Below(host::Time(10)));
    }
    calendar.MeasureLanes(state);
}

void LanesOfManyDays(benchmark::State& state) {
    Calendar calendar(ViewKind::Days);
    calendar.Call(Cmd::SetDayCount, kMostDisplayedDays);
    for (int32_t key = 1; key <= state.range(0); ++key) {
        calendar.Add(key, false, calendar.Below(kMostDisplayedDays), host::Time(9), calendar.Below(365),
                     host::Time(17));
    }
    calendar.MeasureLanes(state);
}

const Figure kFigures[] = {
    {"week of ten years, pass without changes", kAppointmentCounts, 16, PassInTenYears<ViewKind::Days, false>},
    {"week of ten years, pass after a move", kAppointmentCounts, 50, PassInTenYears<ViewKind::Days, true>},
    {"user columns of ten years, pass after a move", kAppointmentCounts, 50,
     PassInTenYears<ViewKind::UserColumns, true>},
    {"month of ten years, pass after a move", kAppointmentCounts, 50, PassInTenYears<ViewKind::Month, true>},
    {"crowded week, pass after a move", kCrowds, 100, PassOverCrowd<ViewKind::Days, kDaysPerWeek>},
    {"crowded split days, pass after a move", kCrowds, 100, PassOverCrowd<ViewKind::SplitDays, kDaysPerWeek>},
    {"crowded month, pass after a move", kCrowds, 100, PassOverCrowd<ViewKind::Month, kFourWeeks>},
    {"lanes, all overlapping in one day", kAppointmentCounts, 250, LanesOfOneDay},
    {"lanes, months long in 10,000 days", kCrowds, 150, LanesOfManyDays},
};

}  // namespace
}  // namespace velto::bench
