// Commands about time zones.
#include "commands/time_zones.h"

#include "ical/zones/conversion.h"
#include "ical/zones/system_zone.h"
#include "ical/zones/zone_names.h"
#include "model/area.h"

namespace velto {
namespace {

// A user's offset is one number for all dates: the one that held on 2 January 1970.
constexpr WideTime kUserOffsetMoment = kSecondsPerDay;

const TimeZone* ZoneOrUtc(TextView name) {
    return name.empty() ? &kUtcZone : TzValidateZoneName(name);
}

int32_t OffsetBetween(const TimeZone& from, const TimeZone& to) {
    return static_cast<int32_t>(TzConvertTime(from, to, kUserOffsetMoment) - kUserOffsetMoment);
}

}  // namespace

void CmdGetTimeZoneNames(HostVariable& names) {
    UStringList list;
    for (const TimeZone& zone : TzZoneCatalogue()) ArrayAppend(list, zone.name);
    UStringListToParamOrEmpty(list, names);
}

void CmdGetSystemTimeZone(UString& name) {
    name = TzGetSystemZone();
}

ResultCode CmdSetTimeZone(CalendarArea& area, const UString& name) {
    const TimeZone* zone = TzValidateZoneName(name);
    if (!zone) return ResultCode::NoSuchTimeZone;
    area.timeZone = zone->name;
    return ResultCode::Ok;
}

ResultCode CmdGetTimeZone(CalendarArea& area, UString& name) {
    name = area.timeZone;
    return ResultCode::Ok;
}

ResultCode CmdConvertTimeZone(const UString& fromName, const UString& toName, InOut<CalDate>& date,
                              InOut<int32_t>& time) {
    const TimeZone* from = ZoneOrUtc(fromName);
    const TimeZone* to = ZoneOrUtc(toName);
    if (!from || !to) return ResultCode::NoSuchTimeZone;
    const DateTime converted = WideTimeSplit(TzConvertTime(*from, *to, DateToSeconds(date.value, time.value)));
    date.value = converted.date;
    time.value = converted.seconds;
    return ResultCode::Ok;
}

ResultCode CmdSetUserTimeZone(CalendarArea& area, int32_t userId, const UString& name) {
    AreaUser* user = UserFind(area, userId);
    if (!user) return ResultCode::NoSuchUser;
    area.marks.redraw = true;
    if (name.empty()) {
        user->timeZone = {};
        return ResultCode::Ok;
    }
    if (area.timeZone.empty()) return ResultCode::AreaZoneNotSet;
    const TimeZone* zone = TzValidateZoneName(name);
    if (!zone) return ResultCode::NoSuchTimeZone;
    user->timeZone = zone->name;
    user->zoneOffset = OffsetBetween(TzZoneOf(area.timeZone), *zone);
    return ResultCode::Ok;
}

OrFailure<UString> CmdGetUserTimeZone(CalendarArea& area, int32_t userId) {
    const AreaUser* user = UserFind(area, userId);
    if (!user) return ResultCode::NoSuchUser;
    return user->timeZone;
}

OrFailure<int32_t> CmdGetUserTimeOffset(CalendarArea& area, int32_t userId) {
    const AreaUser* user = UserFind(area, userId);
    if (!user) return ResultCode::NoSuchUser;
    return user->zoneOffset;
}

}  // namespace velto
