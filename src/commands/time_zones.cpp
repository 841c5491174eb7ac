// Commands about time zones.
#include "commands/time_zones.h"

#include "ical/zones/conversion.h"
#include "ical/zones/system_zone.h"
#include "ical/zones/zone_names.h"
#include "model/area.h"
#include "views/time_grid/columns.h"

namespace velto {
namespace {

// Midday keeps clear of the night's change of clocks, so that a view of that one day has the hours of most of it.
constexpr int32_t kUserOffsetTimeOfDay = kSecondsPerDay / 2;
// For a view without a date: a winter day of the first year.
constexpr CalDate kUndatedOffsetDay{.day = 2, .month = 1, .year = 1970};

std::optional<TimeZone> ZoneOrUtc(TextView name) {
    return name.empty() ? kUtcZone : TzValidateZoneName(name);
}

int32_t OffsetOnDay(const TimeZone& from, const TimeZone& to, CalDate day) {
    const WideTime moment = WideTimeOf(day, kUserOffsetTimeOfDay);
    return static_cast<int32_t>(TzConvertTime(from, to, moment) - moment);
}

// One offset for all the days in sight: the ruler of a user column can show only one, and the boxes agree with it.
CalDate FirstDayInSight(const CalendarArea& area) {
    const CalDate first = TimeGridFirstDayInSight(area);
    return DateIsSet(first) ? first : kUndatedOffsetDay;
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
    const std::optional<TimeZone> zone = TzValidateZoneName(name);
    if (!zone) return ResultCode::NoSuchTimeZone;
    area.timeZone = zone->name;
    UsersRefreshZoneOffsets(area);
    return ResultCode::Ok;
}

ResultCode CmdGetTimeZone(CalendarArea& area, UString& name) {
    name = area.timeZone;
    return ResultCode::Ok;
}

ResultCode CmdConvertTimeZone(const UString& fromName, const UString& toName, InOut<CalDate>& date,
                              InOut<int32_t>& time) {
    const std::optional<TimeZone> from = ZoneOrUtc(fromName);
    const std::optional<TimeZone> to = ZoneOrUtc(toName);
    if (!from || !to) return ResultCode::NoSuchTimeZone;
    if (!DateTimeFits(date.value, time.value)) return ResultCode::DateOutOfRange;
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
        user->ownZone = false;
        return ResultCode::Ok;
    }
    if (area.timeZone.empty()) return ResultCode::AreaZoneNotSet;
    const std::optional<TimeZone> zone = TzValidateZoneName(name);
    if (!zone) return ResultCode::NoSuchTimeZone;
    user->timeZone = zone->name;
    user->ownZone = true;
    user->zoneOffset = OffsetOnDay(TzZoneOf(area.timeZone), *zone, FirstDayInSight(area));
    return ResultCode::Ok;
}

OrFailure<UString> CmdGetUserTimeZone(CalendarArea& area, int32_t userId) {
    const AreaUser* user = UserFind(area, userId);
    if (!user) return ResultCode::NoSuchUser;
    return user->timeZone;
}

OrFailure<int32_t> CmdGetUserTimeOffset(CalendarArea& area, int32_t userId) {
    UsersRefreshZoneOffsets(area);
    const AreaUser* user = UserFind(area, userId);
    if (!user) return ResultCode::NoSuchUser;
    return user->zoneOffset;
}

void UsersRefreshZoneOffsets(CalendarArea& area) {
    const TimeZone areaZone = TzZoneOf(area.timeZone);
    const CalDate day = FirstDayInSight(area);
    for (AreaUser& user : area.users.all) {
        if (user.ownZone) user.zoneOffset = OffsetOnDay(areaZone, TzZoneOf(user.timeZone), day);
    }
}

}  // namespace velto
