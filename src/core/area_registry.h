// The list of all areas, of both kinds, by the id under which the host knows them.
//
// The host can free an area from inside one of that area's own calls. So a removed area only leaves the
// registry; its record stays valid until the outermost call of the entry point returns.
#pragma once

#include "core/array.h"

namespace velto {

enum class AreaKind { Calendar, MonthCalendar };

struct AreaEntry {
    void* record = nullptr;  // owned
    int32_t id = 0;
    AreaKind kind = AreaKind::Calendar;
    void (*release)(void* record) = nullptr;
};

// In the order of their ids.
const DynArray<AreaEntry>& RegistryEntries();

// Gives the entry the next id and returns it. While the plug-in does not run, the record is released
// and the answer is 0.
int32_t RegistryAddEntry(AreaEntry entry);

// Takes over a record whose type names its kind as `kKind`.
template <class Area>
int32_t RegistryAdd(Area* record) {
    return RegistryAddEntry({record, 0, Area::kKind, [](void* owned) { delete static_cast<Area*>(owned); }});
}

const AreaEntry* RegistryFindEntry(int32_t id);

// Null when no area of that kind has the id.
template <class Area>
Area* AreaFindById(int32_t id) {
    const AreaEntry* entry = RegistryFindEntry(id);
    return entry && entry->kind == Area::kKind ? static_cast<Area*>(entry->record) : nullptr;
}

void RegistryRemove(int32_t id);
// Removes every area; the next id is 1 again.
void RegistryClear();

// Only when no call of the host is on the stack.
void RegistryReleaseRemoved();

}  // namespace velto
