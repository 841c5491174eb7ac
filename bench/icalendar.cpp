// Importing and exporting iCalendar. The figures include the host's own copies of the file.
#include <cstdio>
#include <string>

#include "bench/figure.h"
#include "core/result_code.h"
#include "model/appointment.h"

namespace velto::bench {
namespace {

// Builds iCalendar files in memory and times ImportICalendar and ExportICalendar on them. The
// import functions put together the text of a file and pass it to TimeImport, which imports it,
// checks the result and empties the calendar again with the timer stopped. Export does its one
// import before the loop. Event times are given in New York's zone, save for the event with the
// folded line, while BerlinBench sets the area to Berlin, so importing has zones to convert.
constexpr char kBegin[] = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
constexpr char kEnd[] = "END:VCALENDAR\r\n";

// About 280 bytes each; every tenth is a series.
std::string Events(int64_t count) {
    std::string events;
    for (int index = 0; index < count; ++index) {
        // The day stays at 28 or less, so the date exists in each month: index 13 gives 20250101 +
        // 100 + 13 = 20250214.
        const int date = 20250101 + index % 12 * 100 + index % 28;
        // snprintf cuts what does not fit, and a cut event would lose its END line, so longer
        // texts need a larger buffer.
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
        // Without this the next round would import into a calendar that still holds the events of
        // the last one.
        bench.Call(Cmd::ClearCalendar, kDefaultCalendarId);
        state.ResumeTiming();
    }
}

void Import(benchmark::State& state) {
    TimeImport(state, {kBegin + Events(state.range(0)) + kEnd});
}

void RollBack(benchmark::State& state) {
    // The END:VCALENDAR line is left out, so the error can show only at the end of the file, after
    // all the events.
    TimeImport(state, {kBegin + Events(state.range(0))}, ResultCode::ICalCalendarNotEnded);
}

void ImportFoldedLine(benchmark::State& state) {
    std::string event = "BEGIN:VEVENT\r\nDTSTART:20250310\r\nDURATION:P1D\r\nDESCRIPTION:";
    // A line break followed by a blank continues the line, so two folds read as wordwordend. At
    // seven bytes a fold, a million folds make one line of 7 MB.
    for (int64_t fold = 0; fold < state.range(0); ++fold) event += "word\r\n ";
    TimeImport(state, {kBegin + event + "end\r\nEND:VEVENT\r\n" + kEnd});
}

// As many events of one series each, from New York.
void ImportSeries(benchmark::State& state, const std::string& startTime, const std::string& rule) {
    std::string events;
    for (int64_t index = 0; index < state.range(0); ++index) {
        events += "BEGIN:VEVENT\r\nDTSTART;TZID=America/New_York:" + startTime + "\r\nDURATION:PT1H\r\nRRULE:" + rule +
                  "\r\nEND:VEVENT\r\n";
    }
    TimeImport(state, {kBegin + events + kEnd});
}

void ImportWeeklyMornings(benchmark::State& state) {
    ImportSeries(state, "20250106T090000", "FREQ=WEEKLY");
}

// Berlin's clock shows them on the next day.
void ImportWeeklyEvenings(benchmark::State& state) {
    // 19:00 in New York on Monday 6 January is 01:00 on Tuesday in Berlin.
    ImportSeries(state, "20250106T190000", "FREQ=WEEKLY");
}

// The last working day of each week is each Friday.
void ImportLastDayOfWeeks(benchmark::State& state) {
    ImportSeries(state, "20250110T090000", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1");
}

// The last working day of each month, which no series holds: each one is the last three days of each month with
// exceptions up to 2106.
void ImportLastWorkingDays(benchmark::State& state) {
    // 31 January 2025 is a Friday and so fits the rule itself; 20:00 in New York is then 02:00 on
    // 1 February in Berlin.
    ImportSeries(state, "20250131T200000", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1");
}

void ImportManyWeeks(benchmark::State& state) {
    std::string weeks;
    for (int week = 1; week <= 32; ++week) weeks += (week > 1 ? "," : "") + std::to_string(week);
    ImportSeries(state, "20250106T090000", "FREQ=YEARLY;BYWEEKNO=" + weeks);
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
// The sizes here count the folds of a single event, not events.
const Figure kFolded("iCalendar: import one line of many folds", {10000, 100000, 1000000}, 100, ImportFoldedLine);
const Figure kMornings("iCalendar: import weekly series", {100, 1000, 10000}, 150, ImportWeeklyMornings);
const Figure kEvenings("iCalendar: import weekly series that the zone moves a day", {100, 1000, 10000}, 225,
                       ImportWeeklyEvenings);
const Figure kWeekEnds("iCalendar: import the last working day of each week", {100, 1000, 10000}, 225,
                       ImportLastDayOfWeeks);
const Figure kWorkingDays("iCalendar: import the last working day of each month", {100, 1000, 10000}, 600,
                          ImportLastWorkingDays);
const Figure kWeeks("iCalendar: import yearly rules of 32 weeks", {10, 100, 1000}, 300, ImportManyWeeks);
const Figure kExport("iCalendar: export events", kAppointmentCounts, 200, Export);

}  // namespace
}  // namespace velto::bench
