// Reading the system's time zone from the registry.
#include "ical/zones/system_zone.h"

#include "ical/zones/zone_names.h"
#include "platform/registry.h"

namespace velto {
namespace {

constexpr char16_t kCurrentZonePath[] = uR"(SYSTEM\CurrentControlSet\Control\TimeZoneInformation)";
constexpr char16_t kZoneListPath[] = uR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones)";

// Older systems store only the name of the zone's standard time, in their own language.
std::u16string KeyOfStandardName(const std::u16string& standardName) {
    const std::u16string list = kZoneListPath;
    for (const std::u16string& key : RegistryListSubkeys(list)) {
        if (RegistryReadText(list + u'\\' + key, u"Std") == standardName) return key;
    }
    return {};
}

std::u16string CurrentZoneKey() {
    if (const auto key = RegistryReadText(kCurrentZonePath, u"TimeZoneKeyName")) return *key;
    if (const auto standardName = RegistryReadText(kCurrentZonePath, u"StandardName")) {
        return KeyOfStandardName(*standardName);
    }
    return {};
}

}  // namespace

UString TzGetSystemZone() {
    return UString(TzWindowsKeyToOlson(CurrentZoneKey()));
}

}  // namespace velto
