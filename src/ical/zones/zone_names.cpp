// Looking names up in the catalogue, in the zones of one offset and in the tables of other names.
#include "ical/zones/zone_names.h"

#include "ical/zones/other_names.h"

namespace velto {
namespace {

static_assert(std::ranges::is_sorted(kWindowsZoneKeys, {}, &TzOtherName::other));
static_assert(std::ranges::is_sorted(kZoneAliases, {}, &TzOtherName::other));
static_assert(std::ranges::is_sorted(kZoneLinks, {}, &TzOtherName::other));
static_assert(std::ranges::is_sorted(kSplitZones, {}, &TzOtherName::other));
static_assert(std::ranges::is_sorted(kUtcNames, {}, &TzOtherName::other));
static_assert(std::ranges::is_sorted(kFixedZones, {}, &TimeZone::name));

constexpr bool FitsTheLongestName(std::span<const TzOtherName> table) {
    return std::ranges::all_of(table, [](const TzOtherName& names) {
        return names.other.size() <= kTzLongestName && names.name.size() <= kTzLongestName;
    });
}
static_assert(FitsTheLongestName(kWindowsZoneKeys) && FitsTheLongestName(kZoneAliases) &&
              FitsTheLongestName(kZoneLinks) && FitsTheLongestName(kSplitZones) && FitsTheLongestName(kUtcNames));

const TzOtherName* FindOtherName(std::span<const TzOtherName> table, TextView name) {
    const auto found = std::ranges::lower_bound(table, name, {}, &TzOtherName::other);
    return found != table.end() && found->other == name ? &*found : nullptr;
}

TextView Rename(std::span<const TzOtherName> table, TextView name) {
    const TzOtherName* found = FindOtherName(table, name);
    return found ? found->name : name;
}

TextView TzResolveAlias(TextView name) {
    // Windows shows this zone as a list of cities, worded differently in each version and language.
    if (const size_t city = name.find(u"Berlin"); city != 0 && city != TextView::npos) return u"Europe/Berlin";
    return Rename(kZoneAliases, name);
}

bool ComesBefore(TextView name, TextView other) {
    const auto spaced = [](char16_t unit) { return unit == u'_' ? u' ' : unit; };
    return std::ranges::lexicographical_compare(name, other, {}, spaced, spaced);
}

const TimeZone* FindInCatalogue(TextView name) {
    const std::span<const TimeZone> zones = TzZoneCatalogue();
    const auto found = std::ranges::lower_bound(zones, name, ComesBefore, &TimeZone::name);
    return found != zones.end() && found->name == name ? &*found : nullptr;
}

const TimeZone* FindFixedZone(TextView name) {
    const auto found = std::ranges::lower_bound(kFixedZones, name, {}, &TimeZone::name);
    return found != std::end(kFixedZones) && found->name == name ? &*found : nullptr;
}

const TimeZone* FindClocks(TextView name) {
    const TimeZone* zone = FindInCatalogue(name);
    return zone ? zone : FindFixedZone(name);
}

// A zone under its own name, or under an IANA name that keeps the clocks of another.
std::optional<TimeZone> FindZone(TextView name) {
    if (const TimeZone* zone = FindClocks(name)) return *zone;
    const TzOtherName* other = FindOtherName(kZoneLinks, name);
    if (!other) other = FindOtherName(kSplitZones, name);
    const TimeZone* clocks = other ? FindClocks(other->name) : nullptr;
    if (!clocks) return std::nullopt;
    return TimeZone{other->other, clocks->standardOffset, clocks->rules};
}

}  // namespace

// The IANA names of UTC and of the fixed offsets come before the Windows keys, one of which is also such a name.
std::optional<TimeZone> TzValidateZoneName(TextView name) {
    if (name == u"UTC") return kUtcZone;
    if (const TimeZone* fixed = FindFixedZone(Rename(kUtcNames, name))) return *fixed;
    return FindZone(TzResolveAlias(TzWindowsKeyToOlson(name)));
}

TimeZone TzZoneOf(TextView validName) {
    return FindZone(validName).value_or(kUtcZone);
}

TextView TzWindowsKeyToOlson(TextView name) {
    return Rename(kWindowsZoneKeys, name);
}

}  // namespace velto
