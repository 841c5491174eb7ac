// Imports any bytes, exports what came of them and imports that again.
#include "fuzz/support/target.h"
#include "model/area.h"
#include "model/series.h"
#include "tests/support/entry_point.h"

namespace velto::fuzz {
namespace {

int32_t CreateArea(host::Host& host) {
    const int32_t area = host.Call(Cmd::CreateOffscreenArea, 800, 600);
    host.Call(Cmd::SetTimeZone, area, u"Europe/Berlin");
    return area;
}

const DynArray<Appointment*>& AppointmentsOf(int32_t area) {
    return AreaFindById<CalendarArea>(area)->appointments.all();
}

// The starts and ends of a series' first instances after its first, without those that its exceptions leave out.
DynArray<DateTimeSpan> FirstRepetitions(const Appointment& appt) {
    constexpr int32_t kMostCompared = 64;
    DynArray<DateTimeSpan> spans;
    if (appt.rule.frequency == Frequency::None) return spans;
    const DateTimeSpan range = SpanFromTimes(std::max<Timestamp>(appt.span.start, 1), kLastTimestamp);
    for (const Repetition& repetition : SeriesListRepetitions(appt.rule, appt.span, range, kMostCompared)) {
        ArrayAppend(spans, repetition.span);
    }
    return spans;
}

// A series is the same when it shows the same days: one whose start is none of the days of its rule may come back
// with that day in its rule, and exceptions for the later days that this adds.
bool IsSameEvent(const Appointment* one, const Appointment* other) {
    return one->span == other->span && one->allDay == other->allDay && one->rule.frequency == other->rule.frequency &&
           std::ranges::equal(FirstRepetitions(*one), FirstRepetitions(*other));
}

void RequireRoundTrip(host::Host& host, int32_t area) {
    host::Blob file;
    host.Call(Cmd::ExportICalendar, area, kDefaultCalendarId, &file);
    const int32_t copy = CreateArea(host);
    Require(host.Call(Cmd::ImportICalendar, copy, file, kDefaultCalendarId) == ResultCode::Ok, "our own file is read");
    Require(std::ranges::equal(AppointmentsOf(area), AppointmentsOf(copy), IsSameEvent), "its events are the same");
    host.Call(Cmd::FreeArea, copy);
}

void FuzzICalendar(std::string_view input) {
    host::Host host(test::PrepareEntryPoint());
    const int32_t area = CreateArea(host);
    if (host.Call(Cmd::ImportICalendar, area, host::Blob{std::string(input)}, kDefaultCalendarId) == ResultCode::Ok) {
        RequireRoundTrip(host, area);
    } else {
        Require(AppointmentsOf(area).empty(), "a failed import leaves nothing");
    }
    host.Call(Cmd::FreeArea, area);
    RequireCleanShutdown(host);
}

const Target kTarget("icalendar", FuzzICalendar);

}  // namespace
}  // namespace velto::fuzz
