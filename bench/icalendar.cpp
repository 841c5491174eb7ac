// Importing and exporting iCalendar. The figures include the host's own copies of the file.
#include <cstdio>

#include "bench/figure.h"
#include "core/result_code.h"
#include "model/appointment.h"

namespace velto::bench {
namespace {

constexpr char kBegin[] = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
constexpr char kEnd[] = "END:VCALENDAR\r\n";

// About 280 bytes each; every tenth is a series.
std::string Events(int64_t count) {
    std::string events;
    for (int index = 0; index < count; ++index) {
        const int date = 20250101 + index % 12 * 100 + index % 28;
        char event[400];
        std::snprintf(event, sizeof event,
                      "BEGIN:VEVENT\r\nDTSTAMP:20250101T120000Z\r\nDTSTART;TZID=America/New_York:%dT090000\r\n"
                      "DTEND;TZID=America/New_York:%dT103000\r\nSUMMARY:Meeting %d\r\n"
                      "DESCRIPTION:Figures\\, plans\\nand a café visit\r\nUID:event-%d@example.org\r\n"
                      "LOCATION:Room %d\r\n%sEND:VEVENT\r\n",
                      date, date, index, index, index % 50,
                      index % 10 == 0 ? "RRULE:FREQ=WEEKLY;COUNT=10;BYDAY=MO,WE\r\n" : "");
        events += event;
    }
    return events;
}

struct BerlinBench : Bench {
    BerlinBench() { Call(Cmd::SetTimeZone, u"Europe/Berlin"); }
};

void TimeImport(benchmark::State& state, const host::Blob& file, ResultCode expected = ResultCode::Ok) {
    BerlinBench bench;
    for (auto _ : state) {
        if (bench.Call(Cmd::ImportICalendar, file, kDefaultCalendarId) != expected) state.SkipWithError("wrong result");
        state.PauseTiming();
        bench.Call(Cmd::ClearCalendar, kDefaultCalendarId);
        state.ResumeTiming();
    }
}

void Import(benchmark::State& state) {
    TimeImport(state, {kBegin + Events(state.range(0)) + kEnd});
}

void RollBack(benchmark::State& state) {
    TimeImport(state, {kBegin + Events(state.range(0))}, ResultCode::ICalCalendarNotEnded);
}

void ImportFoldedLine(benchmark::State& state) {
    std::string event = "BEGIN:VEVENT\r\nDTSTART:20250310\r\nDURATION:P1D\r\nDESCRIPTION:";
    for (int64_t fold = 0; fold < state.range(0); ++fold) event += "word\r\n ";
    TimeImport(state, {kBegin + event + "end\r\nEND:VEVENT\r\n" + kEnd});
}

// Each one becomes the dates of the year that it chooses: the last working day of each month, from New York.
void ImportRulesOfDates(benchmark::State& state) {
    std::string events;
    for (int64_t index = 0; index < state.range(0); ++index) {
        events +=
            "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:20250131T200000\r\nDURATION:PT1H\r\n"
            "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1\r\nEND:VEVENT\r\n";
    }
    TimeImport(state, {kBegin + events + kEnd});
}

void Export(benchmark::State& state) {
    BerlinBench bench;
    bench.Call(Cmd::ImportICalendar, host::Blob{kBegin + Events(state.range(0)) + kEnd}, kDefaultCalendarId);
    for (auto _ : state) {
        host::Blob file;
        bench.Call(Cmd::ExportICalendar, kDefaultCalendarId, &file);
    }
}

const Figure kImport("iCalendar: import events", kAppointmentCounts, 500, Import);
const Figure kRollBack("iCalendar: import events and roll back", kAppointmentCounts, 600, RollBack);
const Figure kFolded("iCalendar: import one line of many folds", {10000, 100000, 1000000}, 100, ImportFoldedLine);
const Figure kDates("iCalendar: import rules that become dates", {10, 100, 1000}, 1000, ImportRulesOfDates);
const Figure kExport("iCalendar: export events", kAppointmentCounts, 200, Export);

}  // namespace
}  // namespace velto::bench
