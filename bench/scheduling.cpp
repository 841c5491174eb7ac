// Rescheduling by links, and expanding series.
#include "bench/figure.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/recurrence.h"

namespace velto::bench {
namespace {

// Times two computations of the model: moving linked tasks, and expanding recurring appointments
// over the displayed range. AddHours supplies appointments of one hour for both. RescheduleChain
// works through commands only, while ExpandAgain reaches into the area's record and calls the
// expansion directly.
constexpr host::Date kDay{10, 3, 2025};
constexpr std::array<int64_t, 3> kCounts{100, 1000, 10000};

void AddHours(Bench& bench, int32_t count, host::Date date) {
    bench.Call(Cmd::SetDisplayedDate, kDay);
    for (int32_t key = 1; key <= count; ++key) {
        bench.Call(Cmd::AddAppointment, key, u"Task", u"", false, date, host::Time(9), date, host::Time(10));
    }
}

// Linked from the last to the first; each round lengthens the first task, which moves all the others.
template <bool closed>
void RescheduleChain(benchmark::State& state) {
    Bench bench;
    const auto count = static_cast<int32_t>(state.range(0));
    bench.Call(Cmd::SetView, ViewKind::Gantt);
    AddHours(bench, count, kDay);
    for (int32_t key = count; key > 1; --key) bench.Call(Cmd::AddLink, key, key - 1, key, LinkType::FinishToStart);
    // Makes the chain a ring, from the last task back to the first. Link number 1 is free, as the
    // loop used 2 to count.
    if (closed) bench.Call(Cmd::AddLink, 1, count, 1, LinkType::FinishToStart);
    double end = host::Time(10);
    for (auto _ : state) {
        // The end grows with each round and never returns to an earlier value, so there is always
        // a change to pass down the chain.
        bench.Call(Cmd::SetAppointmentProperty, 1, ApptProperty::EndTime, ++end);
        bench.Call(Cmd::RescheduleByLinks);
    }
}

// The expansion alone, without the pass around it.
void ExpandAgain(benchmark::State& state, const Bench& bench) {
    CalendarArea& area = *AreaFindById<CalendarArea>(bench.area);
    // No pass has run on this area, so the displayed range that the expansion needs is worked out
    // here.
    area.layout.displayed = LayoutDisplayedRange(area);
    for (auto _ : state) {
        // Emptied so that each round expands in full and does not find the range already done.
        area.appointments.expandedRange = {};
        ApptExpandAllRecurrences(area);
    }
}

template <Frequency frequency>
void ExpandSeries(benchmark::State& state) {
    Bench bench;
    const auto count = static_cast<int32_t>(state.range(0));
    // The series start over ten years before the displayed date. One that repeats every second has
    // some 321 million seconds to get past, hence the small counts in its row.
    AddHours(bench, count, {1, 1, 2015});
    for (int32_t key = 1; key <= count; ++key) {
        bench.Call(Cmd::SetRecurrenceFrequency, key, frequency);
        bench.Call(Cmd::SetRecurrenceDays, key, host::Longs{1, 3, 12});
    }
    ExpandAgain(state, bench);
}

const Figure kFigures[] = {
    {"Reschedule a chain of linked tasks", kCounts, 1000, RescheduleChain<false>},
    {"Reschedule a chain that a link closes", kCounts, 1000, RescheduleChain<true>},
    {"Expand weekly series, ten years old", kCounts, 500, ExpandSeries<Frequency::Weekly>},
    {"Expand monthly series, ten years old", kCounts, 500, ExpandSeries<Frequency::Monthly>},
    {"Expand series that repeat every second", {1, 10, 100}, 2000, ExpandSeries<Frequency::Secondly>},
};

}  // namespace
}  // namespace velto::bench
