// Filling, changing and emptying the list of appointments.
#include <malloc.h>

#include "bench/figure.h"
#include "model/appointment_properties.h"

namespace velto::bench {
namespace {

// Times what the commands for appointments cost as the list grows, and finds the memory each
// appointment takes. AddAppointments fills an area with keys from 1 to count, and the other
// functions rely on that numbering. Work that uses an area up runs through Measure, which gives
// each round a new Bench and stops the timer while that is filled and destroyed. Setting a
// property leaves the list as long as it was, so SetPropertyByKey keeps one area for all rounds.
constexpr int32_t kSecondCalendar = 2;
constexpr int32_t kUsers = 50;

void AddAppointments(Bench& bench, int64_t count) {
    for (int32_t key = 1; key <= count; ++key) {
        const host::Date date{static_cast<int16_t>(key % 28 + 1), static_cast<int16_t>(key % 12 + 1), 2025};
        bench.Call(Cmd::AddAppointment, key, u"Weekly planning", u"With the whole team, in room 4", false, date,
                   host::Time(9), date, host::Time(10), key % kUsers + 1);
    }
}

int32_t KeyInOrder(int64_t turn, int64_t) {
    return static_cast<int32_t>(turn) + 1;
}

// Visits every key once, in no order that a cache would like.
int32_t ScatteredKey(int64_t turn, int64_t count) {
    constexpr int64_t kPrimeStride = 7919;
    // Holds only while count is no multiple of the prime 7919; a multiple would give key 1 every
    // time. For a count of 1000 the keys begin 1, 920, 839.
    return static_cast<int32_t>(turn * kPrimeStride % count) + 1;
}

// Times `work` on a new area that `prepare` has filled.
template <class Prepare, class Work>
void Measure(benchmark::State& state, Prepare prepare, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Bench bench;
            prepare(bench, state.range(0));
            state.ResumeTiming();
            work(bench, state.range(0));
            // Stops the clock before the block closes, as the Bench is destroyed there.
            state.PauseTiming();
        }
        // The loop stops the timer itself after the last round, so it has to be running here.
        state.ResumeTiming();
    }
}

void Add(benchmark::State& state) {
    Measure(
        state, [](Bench&, int64_t) {}, AddAppointments);
}

template <int32_t KeyOfTurn(int64_t, int64_t)>
void SetPropertyByKey(benchmark::State& state) {
    Bench bench;
    const int64_t count = state.range(0);
    AddAppointments(bench, count);
    for (auto _ : state) {
        for (int64_t turn = 0; turn < count; ++turn) {
            bench.Call(Cmd::SetAppointmentProperty, KeyOfTurn(turn, count), ApptProperty::Progress, 50);
        }
    }
}

void FillTwoCalendars(Bench& bench, int64_t count) {
    AddAppointments(bench, count);
    bench.Call(Cmd::AddCalendar, kSecondCalendar);
    // Every odd key moves, so the two calendars alternate in the order of adding, and clearing one
    // takes out every other appointment.
    for (int32_t key = 1; key <= count; key += 2) {
        bench.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Calendar, kSecondCalendar);
    }
}

void ClearOneCalendar(benchmark::State& state) {
    Measure(state, FillTwoCalendars, [](Bench& bench, int64_t) { bench.Call(Cmd::ClearCalendar, kSecondCalendar); });
}

// The pass at the end frees what the removals left to it.
void RemoveOneByOne(benchmark::State& state) {
    Measure(state, AddAppointments, [](Bench& bench, int64_t count) {
        for (int64_t turn = 0; turn < count; ++turn) bench.Call(Cmd::RemoveAppointment, ScatteredKey(turn, count));
        bench.Pass();
    });
}

void SeparateOneSharedKey(benchmark::State& state) {
    Measure(state, AddAppointments, [](Bench& bench, int64_t count) {
        constexpr int32_t kShared = -1;
        // Key 0 addresses all the appointments at once. The shared key is negative, so it cannot
        // clash with the numbers given out below.
        bench.Call(Cmd::SetAppointmentProperty, 0, ApptProperty::Key, kShared);
        for (int32_t key = 1; key <= count; ++key)
            bench.Call(Cmd::SetAppointmentProperty, kShared, ApptProperty::Key, key);
    });
}

double HeapBytes() {
    const auto heap = mallinfo2();
    // Large blocks, such as a long array, are mapped outside the heap and counted only in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void MemoryOfEach(benchmark::State& state) {
    for (auto _ : state) {
        Bench bench;
        // Read after the Bench has started, so that only the appointments count.
        const double before = HeapBytes();
        AddAppointments(bench, state.range(0));
        state.counters["value"] = (HeapBytes() - before) / static_cast<double>(state.range(0));
    }
}

const Figure kFigures[] = {
    {"appointments: add", kAppointmentCounts, 500, Add},
    {"appointments: set a property of each by key", kAppointmentCounts, 500, SetPropertyByKey<KeyInOrder>},
    {"appointments: the same in a scattered order", kAppointmentCounts, 500, SetPropertyByKey<ScatteredKey>},
    {"appointments: clear one calendar of two", kAppointmentCounts, 500, ClearOneCalendar},
    {"appointments: remove one by one", kAppointmentCounts, 1000, RemoveOneByOne},
    {"appointments: give all one key, then each its own", kAppointmentCounts, 500, SeparateOneSharedKey},
    {"appointments: memory of each", kAppointmentCounts, 3072, MemoryOfEach, "bytes"},
};

}  // namespace
}  // namespace velto::bench
