// The area registry.
#include "core/area_registry.h"

#include "core/plugin_state.h"

namespace velto {
namespace {

// Keeps the areas in use in `entries`, and those taken out but not yet deleted in `removed`. Ids
// grow with each area added, so appending keeps the entries sorted, which the binary search in
// RegistryFindEntry needs. Clearing restarts the ids, and empties the entries with them.
struct AreaRegistry {
    DynArray<AreaEntry> entries;
    DynArray<AreaEntry> removed;
    int32_t nextId = 1;
};

AreaRegistry gRegistry;

}  // namespace

const DynArray<AreaEntry>& RegistryEntries() {
    return gRegistry.entries;
}

int32_t RegistryAddEntry(AreaEntry entry) {
    entry.id = gRegistry.nextId;
    // INT32_MAX is never given out, so nextId++ cannot overflow.
    if (PluginGetState() && entry.id < INT32_MAX && ArrayAppend(gRegistry.entries, entry)) return gRegistry.nextId++;
    entry.release(entry.record);
    return 0;
}

const AreaEntry* RegistryFindEntry(int32_t id) {
    const AreaEntry* entry = std::ranges::lower_bound(gRegistry.entries, id, {}, &AreaEntry::id);
    return entry != gRegistry.entries.end() && entry->id == id ? entry : nullptr;
}

void RegistryRemove(int32_t id) {
    const AreaEntry* entry = RegistryFindEntry(id);
    if (!entry) return;
    // Copied first, because `entry` points into the array that the next line closes up.
    ArrayAppend(gRegistry.removed, *entry);
    ArrayRemoveAt(gRegistry.entries, ArrayPositionOf(gRegistry.entries, entry));
    if (gRegistry.entries.empty()) ArrayFree(gRegistry.entries);
}

void RegistryClear() {
    ArrayAppendItems(gRegistry.removed, gRegistry.entries);
    ArrayFree(gRegistry.entries);
    gRegistry.nextId = 1;
}

void RegistryReleaseRemoved() {
    // The list is emptied before the first release, so an area removed during a release does not
    // change the list being walked.
    for (const AreaEntry& entry : std::exchange(gRegistry.removed, {})) entry.release(entry.record);
}

}  // namespace velto
