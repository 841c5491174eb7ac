// Imports any bytes, exports what came of them and imports that again.
#include "fuzz/support/target.h"
#include "model/area.h"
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

bool IsSameEvent(const Appointment* one, const Appointment* other) {
    return one->span == other->span && one->allDay == other->allDay && one->rule.frequency == other->rule.frequency &&
           one->rule.entries.count == other->rule.entries.count &&
           one->rule.exceptions.count == other->rule.exceptions.count;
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
