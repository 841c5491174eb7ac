// Zone names, conversion around the changes of the clocks, and the zones of areas, users and the system.
#include <random>
#include <span>

#include "commands/users.h"
#include "ical/zones/conversion.h"
#include "ical/zones/other_names.h"
#include "tests/headless/machine.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// Sets zones by name, converts times between them and compares what comes back with expected names
// and offsets. The fixture's helpers send commands to the host: a time is split into date and time
// of day, converted in place and joined again, while a name is set as the area's zone and read
// back. That setting outlasts the call, and a user can have a zone only once the area has one, so
// the order of calls within a test matters. One test needs no host and compares the rules kept at
// hand with those loaded for the same year.
class TimeZones : public CalendarTest {
protected:
    // Times are seconds since 1970.
    int64_t Convert(const Text& from, const Text& to, int64_t seconds) {
        Date date;
        int32_t time = 0;
        host.Call(Cmd::FromTimestamp, seconds, &date, &time);
        EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, from, to, &date, &time), 0);
        // The timestamp comes back as a signed 32-bit number, negative from 2038 on. Going through
        // uint32_t restores it, so that 4109878800 in the year 2100 compares equal; a result
        // before 1970 would come out as a large positive number instead.
        return static_cast<uint32_t>(int32_t{host.Call(Cmd::ToTimestamp, date, time)});
    }

    // Without Convert's step through uint32_t this suits dates before 19 January 2038; the latest
    // one used here is in July 2037.
    int64_t At(Date date, int32_t time) { return host.Call(Cmd::ToTimestamp, date, time); }

    std::string Accepted(TextView name) {
        // Only this one result counts as a refusal. Otherwise the name is read back, as the area
        // may keep another one than it was given: US/Eastern comes back as America/New_York.
        if (Call(Cmd::SetTimeZone, name) == ResultCode::NoSuchTimeZone) return "refused";
        Text zone;
        EXPECT_EQ(Call(Cmd::GetTimeZone, &zone), 0);
        return host::ToUtf8(zone);
    }

    Text SystemZone() {
        // The text starts with a value that no zone has, so a command that leaves it unwritten is
        // noticed.
        Text zone = u"stale";
        host.Call(Cmd::GetSystemTimeZone, &zone);
        return zone;
    }
};

TEST_F(TimeZones, ClocksChangeAtTheTrueInstant) {
    // From Python's zoneinfo: the instant in UTC, and the offsets before it and from it on.
    const struct {
        Text zone;
        // The instants need 64 bits here, as the last two rows lie beyond 2147483647.
        int64_t instant, before, after;
    } kChanges[] = {
        {u"Europe/Berlin", 1427590800, 3600, 7200},
        {u"Europe/Berlin", 1445734800, 7200, 3600},
        {u"Europe/London", 1711846800, 0, 3600},
        {u"Europe/London", 1729990800, 3600, 0},
        {u"America/New_York", 1425798000, -18000, -14400},
        {u"America/New_York", 1446357600, -14400, -18000},
        {u"America/New_York", 1143961200, -18000, -14400},
        {u"America/New_York", 1162101600, -14400, -18000},
        {u"America/St_Johns", 1268537460, -12600, -9000},
        {u"America/St_Johns", 1289097060, -9000, -12600},
        {u"Australia/Sydney", 1712419200, 39600, 36000},
        {u"Australia/Sydney", 1728144000, 36000, 39600},
        {u"Australia/Lord_Howe", 1712415600, 39600, 37800},
        {u"Australia/Lord_Howe", 1728142200, 37800, 39600},
        {u"Pacific/Chatham", 1712412000, 49500, 45900},
        {u"Pacific/Chatham", 1727532000, 45900, 49500},
        {u"Asia/Jerusalem", 1269561600, 7200, 10800},
        {u"Asia/Jerusalem", 1284246000, 10800, 7200},
        {u"Europe/Berlin", 4109878800, 3600, 7200},
        {u"Europe/Berlin", 4128627600, 7200, 3600},
    };
    for (const auto& [zone, instant, before, after] : kChanges) {
        SCOPED_TRACE(host::ToUtf8(zone) + " " + std::to_string(instant));
        // One second before the change the old offset still holds, and at the instant itself the
        // new one does.
        EXPECT_EQ(Convert(u"", zone, instant - 1), instant - 1 + before);
        EXPECT_EQ(Convert(u"UTC", zone, instant), instant + after);

        // The local times that are skipped or repeated lie between these two, and take the later offset.
        const int64_t first = instant + std::min(before, after);
        // For Berlin in spring the two are 02:00 and 03:00, the ends of the skipped hour; in
        // autumn they are the same two times, around the hour that comes twice. Taking the smaller
        // and the larger offset makes this work for both directions.
        const int64_t last = instant + std::max(before, after);
        for (const int64_t local : {first + 1, last - 1, last}) EXPECT_EQ(Convert(zone, u"", local), local - after);
        EXPECT_EQ(Convert(zone, u"", first - 1), first - 1 - before);
        // The larger offset is that of daylight time, whichever way the clocks go. In autumn this
        // makes 02:00:00 in Berlin the last second read in summer time: 1445738400 less 7200 is an
        // hour before the change, while one second later 3600 is taken off.
        EXPECT_EQ(Convert(zone, u"", first), first - std::max(before, after));
    }
}

TEST_F(TimeZones, ConvertsThroughUtc) {
    const Text berlin = u"Europe/Berlin";
    const Text newYork = u"Eastern Standard Time";
    EXPECT_EQ(Convert(berlin, newYork, At({1, 7, 2015}, Time(12))), At({1, 7, 2015}, Time(6)));
    // 22:00 in New York is 02:00 UTC of the next day, as its clocks changed weeks earlier.
    // Berlin's changed at 01:00 UTC that morning, so it is already two hours ahead.
    EXPECT_EQ(Convert(newYork, berlin, At({28, 3, 2015}, Time(22))), At({29, 3, 2015}, Time(4)));
    const int64_t skipped = At({29, 3, 2015}, Time(2, 30));
    // Both names mean the same zone, so the time must stay as it is. By way of UTC the skipped
    // 02:30 would become 00:30 UTC and return as 01:30.
    EXPECT_EQ(Convert(berlin, u"W. Europe", skipped), skipped);
    EXPECT_EQ(Convert(u"Europe/Kyiv", berlin, At({1, 7, 2015}, Time(12))), At({1, 7, 2015}, Time(11)));

    Date date{1, 1, 1970};
    int32_t time = Time(0, 30);
    // A refused conversion must leave date and time alone, since the next call goes on with the
    // same two variables.
    EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, berlin, u"Mars", &date, &time), ResultCode::NoSuchTimeZone);
    EXPECT_EQ(host.Call(Cmd::ConvertTimeZone, berlin, u"", &date, &time), 0);
    // The result lies before 1970, which Convert could not return, so the command is called
    // directly.
    EXPECT_EQ(date, (Date{31, 12, 1969}));
    EXPECT_EQ(time, Time(23, 30));
}

TEST_F(TimeZones, AYearHasOneStretchOfDaylightTimeAtMost) {
    // Midnight UTC is shown in the zone, and what it moved by is the offset in seconds, east of
    // Greenwich positive.
    const auto offsetOn = [&](const Text& zone, Date date) { return Convert(u"", zone, At(date, 0)) - At(date, 0); };
    EXPECT_EQ(offsetOn(u"Europe/Moscow", {1, 7, 2005}), Time(4));
    EXPECT_EQ(offsetOn(u"Asia/Tehran", {1, 7, 2037}), Time(4, 30));
    // Cairo's clocks went back for Ramadan that August, but the year is read as one stretch of
    // daylight time, which covers the break. Perth's clocks changed only once in 2009, so no
    // stretch is made of it and February has standard time.
    EXPECT_EQ(offsetOn(u"Africa/Cairo", {20, 8, 2010}), Time(3));    // four transitions
    EXPECT_EQ(offsetOn(u"Australia/Perth", {1, 2, 2009}), Time(8));  // one
}

TEST_F(TimeZones, EveryNameLeadsIntoTheCatalogue) {
    Texts names;
    host.Call(Cmd::GetTimeZoneNames, &names);
    // Stops the test on another size, because the entries up to index 404 are read next.
    ASSERT_EQ(names.size(), 405u);
    EXPECT_EQ((Texts{names[0], names[161], names[404]}),
              (Texts{u"Africa/Abidjan", u"America/Port_of_Spain", u"Pacific/Wallis"}));
    for (const Text& name : names) EXPECT_EQ(Accepted(name), host::ToUtf8(name));
    for (const auto& [key, name] : kWindowsZoneKeys) {
        // A Windows key that is also among these names is read as the IANA name, so it need not
        // lead where the Windows table says. GMT is such a case below.
        const bool isIanaName = std::ranges::find(kUtcNames, key, &TzOtherName::other) != std::end(kUtcNames);
        if (!isIanaName) EXPECT_EQ(Accepted(key), Accepted(name));
    }
    // An alias is replaced by the catalogue's name, unlike the names of kZoneLinks and
    // kSplitZones, which an area keeps as given.
    for (const auto& [alias, name] : kZoneAliases) EXPECT_EQ(Accepted(alias), host::ToUtf8(name));
    // Asked before the cases below, because their refusals are failures too.
    EXPECT_TRUE(TakeFailures().empty());

    const std::pair<Text, std::string> kCases[] = {
        {u"UTC", ""},
        {u"GMT", "Etc/GMT"},  // as every other program reads it, not as the Windows key of old
        {u"Greenwich Standard Time", "Atlantic/Reykjavik"},
        {u"India Standard Time", "Asia/Calcutta"},
        {u"Nepal Standard Time", "Asia/Katmandu"},
        {u"SA Eastern", "America/Buenos_Aires"},
        {u"UTC-11", "Etc/GMT+11"},
        {u"UTC+12", "Etc/GMT-12"},
        {u"My Berlin office", "Europe/Berlin"},
        {u"US/Eastern", "America/New_York"},
        {u"Berlin", "refused"},
        {u"utc", "refused"},
        {u"UTC-05", "refused"},
        {u"America/New York", "refused"},
        {u"posix/Europe/Vaduz", "refused"},  // a prefix only in files
        {u"", "refused"},
    };
    // Etc names count hours west of Greenwich as positive, so UTC-11 becomes Etc/GMT+11. Upper and
    // lower case matter, and Berlin is found within a longer name but not alone.
    for (const auto& [name, expected] : kCases) EXPECT_EQ(Accepted(name), expected);
}

// Names that calendar programs write today: fixed offsets, the IANA database's other names of the catalogue's zones,
// and zones that it has split off since the catalogue was made. An area and a user keep each such name as given; the
// offsets are those of Python's zoneinfo today.
TEST_F(TimeZones, KnowsFixedOffsetsAndTheOtherNamesOfZones) {
    for (const TimeZone& zone : kFixedZones) EXPECT_EQ(Accepted(zone.name), host::ToUtf8(zone.name));
    for (const auto& [other, name] : kUtcNames) EXPECT_EQ(Accepted(other), host::ToUtf8(name));
    Call(Cmd::AddUser, 1, u"Ada");
    // A moment in each half of the year catches a difference in daylight time on either
    // hemisphere.
    const int64_t january = At({15, 1, 2026}, Time(12));
    const int64_t july = At({15, 7, 2026}, Time(12));
    using Names = std::span<const TzOtherName>;
    for (const Names table : {Names(kZoneLinks), Names(kSplitZones)}) {
        for (const auto& [other, clocks] : table) {
            SCOPED_TRACE(host::ToUtf8(other));
            EXPECT_EQ(Accepted(other), host::ToUtf8(other));
            // This needs the area's zone, which the line above has just set.
            Call(Cmd::SetUserTimeZone, 1, other);
            EXPECT_EQ(Call(Cmd::GetUserTimeZone, 1).text(), other);
            // A zone and the one whose clocks it shares must show the same time, so converting
            // between them changes nothing.
            for (const int64_t moment : {january, july}) EXPECT_EQ(Convert(Text(other), Text(clocks), moment), moment);
        }
    }

    const struct {
        Text zone;
        int64_t january, july;
    } kOffsets[] = {
        {u"Etc/GMT+5", -18000, -18000},  // west of Greenwich
        {u"Etc/GMT-14", 50400, 50400},
        {u"Etc/UTC", 0, 0},
        {u"Zulu", 0, 0},
        {u"GMT", 0, 0},
        {u"UTC-02", -7200, -7200},
        {u"Europe/Zagreb", 3600, 7200},
        {u"Asia/Saigon", 25200, 25200},
        {u"Australia/NSW", 39600, 36000},
        {u"America/Ciudad_Juarez", -25200, -21600},
        {u"America/Coyhaique", -10800, -10800},
        {u"America/Punta_Arenas", -10800, -10800},
        {u"America/Fort_Nelson", -25200, -25200},
        {u"Asia/Khandyga", 32400, 32400},
        {u"Asia/Ust-Nera", 36000, 36000},
        {u"Asia/Famagusta", 7200, 10800},
        {u"Europe/Astrakhan", 14400, 14400},
        {u"Europe/Saratov", 14400, 14400},
        {u"Europe/Ulyanovsk", 14400, 14400},
        {u"Pacific/Bougainville", 39600, 39600},
    };
    for (const auto& [zone, inJanuary, inJuly] : kOffsets) {
        SCOPED_TRACE(host::ToUtf8(zone));
        EXPECT_EQ(Convert(u"", zone, january) - january, inJanuary);
        // The opposite direction, hence the minus sign: noon in Zagreb in July is 10:00 UTC, 7200
        // seconds less.
        EXPECT_EQ(Convert(zone, u"UTC", july) - july, -inJuly);
    }
    EXPECT_TRUE(TakeFailures().empty());

    // An area and its users may be in such a zone too.
    Call(Cmd::SetTimeZone, u"Etc/GMT-3");
    Call(Cmd::SetUserTimeZone, 1, u"Etc/GMT+2");
    // Etc/GMT-3 is three hours ahead of UTC and Etc/GMT+2 two hours behind it, so the user is five
    // hours behind the area.
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), -Time(5));
    Call(Cmd::SetTimeZone, u"America/Ciudad_Juarez");
    Call(Cmd::SetUserTimeZone, 1, u"America/Chicago");
    // Both zones have daylight time: -7 and -6 hours in winter, -6 and -5 in summer. The
    // difference is one hour in either season.
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), Time(1));
    Call(Cmd::SetTimeZone, u"Etc/GMT-3");
    Call(Cmd::SetUserTimeZone, 1, u"Asia/Khandyga");
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), Time(6));
    EXPECT_TRUE(TakeFailures().empty());

    for (const Text name : {u"Etc/GMT+13", u"Etc/GMT-15", u"Etc/GMT+05", u"etc/utc", u"Etc/Mars"}) {
        EXPECT_EQ(Accepted(name), "refused");
    }
}

// The rules kept at hand are those that the zone gives for the year, whichever zones and years were asked for before:
// a few at a time, as an import asks, or one after the other.
TEST(TimeZoneRules, TheRulesAtHandAreThoseOfTheYear) {
    // The pools below hold pointers into this vector, so it must not grow once the rounds begin.
    std::vector<TimeZone> zones(TzZoneCatalogue().begin(), TzZoneCatalogue().end());
    zones.insert(zones.end(), std::begin(kFixedZones), std::end(kFixedZones));
    std::mt19937 random(24);
    const auto any = [&](int32_t count) { return std::uniform_int_distribution<int32_t>(0, count - 1)(random); };
    constexpr int32_t kFirstYear = 1969;
    // The years run from 1969 to 2108, past both ends of what unsigned 32-bit seconds since 1970
    // can hold.
    constexpr int32_t kYears = 140;
    for (int round = 0; round < 2000; ++round) {
        const int32_t asked = 1 + any(4);
        std::vector<std::pair<const TimeZone*, int32_t>> pool;
        for (int32_t item = 0; item < asked; ++item)
            pool.emplace_back(&zones[any(int32_t(zones.size()))], kFirstYear + any(kYears));
        for (int call = 0; call < 20; ++call) {
            // Twenty draws from at most four pairs ask for the same rules again and again in
            // changing order, and the next round's new pairs follow on what this one left at hand.
            const auto& [zone, year] = pool[any(asked)];
            ASSERT_EQ(TzRulesOfYear(*zone, year), TzLoadZoneRules(*zone, year))
                << host::ToUtf8(zone->name) << " " << year;
        }
    }
}

TEST_F(TimeZones, AUserHasAnOffsetFromTheArea) {
    Call(Cmd::AddUser, 1, u"Ada");
    EXPECT_EQ(Call(Cmd::SetUserProperty, 1, UserProperty::TimeZone, 0.0, u"Tokyo"), ResultCode::AreaZoneNotSet);
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    EXPECT_EQ(Call(Cmd::SetUserProperty, 1, UserProperty::TimeZone, 0.0, u"Tokyo"), 0);
    Call(Cmd::SetUserTimeZone, 1, u"Mars");
    Call(Cmd::SetUserTimeZone, 2, u"Tokyo");
    // The failures come in the order of the calls, and the setting that succeeded between them
    // adds none. User 2 was never added, so a valid zone does not help.
    EXPECT_EQ(TakeFailures(),
              (std::vector{ResultCode::AreaZoneNotSet, ResultCode::NoSuchTimeZone, ResultCode::NoSuchUser}));
    // The refused zone has left the user's earlier one in place, under its full name rather than
    // the short one given.
    EXPECT_EQ(Call(Cmd::GetUserTimeZone, 1).text(), u"Asia/Tokyo");

    Call(Cmd::SetUserTimeZone, 1, u"");
    EXPECT_EQ(Call(Cmd::GetUserTimeZone, 1).text(), u"");
    // The user's offset is still Tokyo's nine hours less Berlin's one hour of standard time.
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), Time(8));
    Call(Cmd::SetUserTimeZone, 1, u"UTC");
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), -Time(1));
}

TEST_F(TimeZones, TheSystemZoneGoesByItsKeyOrElseByItsStandardName) {
    auto& registry = headless::machine.registry;
    const Text list = uR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones\)";
    // A key without a standard name, which the search by that name has to pass over.
    registry[list + u"Alaskan Standard Time"] = {};
    registry[list + u"W. Europe Standard Time"][u"Std"] = u"Mitteleuropäische Zeit";
    EXPECT_EQ(SystemZone(), u"");

    auto& current = registry[uR"(SYSTEM\CurrentControlSet\Control\TimeZoneInformation)"];
    current[u"StandardName"] = u"Marszeit";
    EXPECT_EQ(SystemZone(), u"");
    // The machine gives its standard name in its own language, so it is looked up among the Std
    // values of the listed keys, and the key that holds it leads to the zone.
    current[u"StandardName"] = u"Mitteleuropäische Zeit";
    EXPECT_EQ(SystemZone(), u"Europe/Berlin");
    // StandardName stays set from here on, so these results show that the key's name goes first.
    current[u"TimeZoneKeyName"] = u"India Standard Time";
    EXPECT_EQ(SystemZone(), u"Asia/Calcutta");
    current[u"TimeZoneKeyName"] = u"UTC-11";
    EXPECT_EQ(SystemZone(), u"Etc/GMT+11");
    current[u"TimeZoneKeyName"] = u"Mars Standard Time";
    // An unknown key is returned as it stands. The standard name, which would still lead to
    // Berlin, is not tried.
    EXPECT_EQ(SystemZone(), u"Mars Standard Time");
}

}  // namespace
}  // namespace velto::test
