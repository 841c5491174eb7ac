// FlatMap, a hash map from 32-bit keys to records, held in one buffer.
//
// It serves the lookups that large lists make once for each of their elements: a node map scatters its entries
// between the records that were allocated at the same time, so each lookup in a long list misses the cache
// twice before it reaches the record. Here a lookup reads one or two neighbouring slots of a compact buffer.
// Open addressing with linear probing; an erase moves the entries behind the gap back, so no slot is ever
// marked as deleted and a lookup stops at the first empty slot. Nothing relies on the order of the entries,
// and the map offers no way to walk them.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/array.h"

namespace velto {

// `Key` is a 32-bit integer or an enum over one; the map points at records it does not own, never at null.
template <class Key, class Value>
struct FlatMap {
    static_assert(sizeof(Key) == sizeof(uint32_t) && (std::is_integral_v<Key> || std::is_enum_v<Key>));

    struct Slot {
        Key key{};
        Value* value = nullptr;  // null for an empty slot
    };
    DynArray<Slot> slots;  // a power of two of them, or none before the first insertion
    int32_t count = 0;
};

namespace flat_map_detail {

// Keys that follow one another, the usual case, share a run of neighbouring slots, so that going through them in
// order goes through the buffer in order, as it did with a node map. Fibonacci hashing spreads the runs evenly.
constexpr int kRunBits = 3;

// Fewest slots of a map that holds anything: one run.
constexpr int32_t kFewestSlots = 1 << kRunBits;

template <class Key>
uint32_t Home(Key key, int32_t slotCount) {
    const auto bits = static_cast<uint32_t>(key);
    const int runBits = std::countr_zero(static_cast<uint32_t>(slotCount)) - kRunBits;
    const auto run = static_cast<uint32_t>(uint64_t{(bits >> kRunBits) * 0x9E3779B9u} >> (32 - runBits));
    return run << kRunBits | (bits & (kFewestSlots - 1));
}

// The slot that holds the key, or the empty one where it would go. The map must have slots.
template <class Key, class Value>
int32_t SlotOf(const FlatMap<Key, Value>& map, Key key) {
    const uint32_t mask = static_cast<uint32_t>(map.slots.count) - 1;
    uint32_t index = Home(key, map.slots.count);
    while (map.slots.items[index].value && map.slots.items[index].key != key) index = (index + 1) & mask;
    return static_cast<int32_t>(index);
}

}  // namespace flat_map_detail

// Makes room for `entries` in all; false, and no change, when they would not fit in 2 GB. At least a quarter of the
// slots stay empty, so that probes stay short.
template <class Key, class Value>
bool FlatMapReserve(FlatMap<Key, Value>& map, int64_t entries) {
    using Slot = typename FlatMap<Key, Value>::Slot;
    if (entries > kArrayMostItems<Slot>) return false;
    int64_t slotCount = std::max<int64_t>(map.slots.count, flat_map_detail::kFewestSlots);
    while (slotCount * 3 < entries * 4) slotCount *= 2;
    if (slotCount == map.slots.count) return true;
    DynArray<Slot> grown;
    if (slotCount > kArrayMostItems<Slot> || !ArraySetCount(grown, slotCount)) return false;
    std::swap(map.slots, grown);
    for (const auto& slot : grown) {
        if (slot.value) map.slots.items[flat_map_detail::SlotOf(map, slot.key)] = slot;
    }
    return true;
}

// Null when the key has no entry.
template <class Key, class Value>
Value* FlatMapFind(const FlatMap<Key, Value>& map, std::type_identity_t<Key> key) {
    if (map.count == 0) return nullptr;
    return map.slots.items[flat_map_detail::SlotOf(map, key)].value;
}

// The entry of the key, which gets `value` when it had none; null, and no change, when the map cannot grow.
// The reference holds until the next insertion or erasure.
template <class Key, class Value>
Value** FlatMapFindOrInsert(FlatMap<Key, Value>& map, std::type_identity_t<Key> key, Value* value) {
    assert(value);
    if (!FlatMapReserve(map, int64_t{map.count} + 1)) return nullptr;
    auto& slot = map.slots.items[flat_map_detail::SlotOf(map, key)];
    if (!slot.value) {
        slot = {key, value};
        ++map.count;
    }
    return &slot.value;
}

// Inserts or replaces; false, and no change, when the map cannot grow.
template <class Key, class Value>
bool FlatMapSet(FlatMap<Key, Value>& map, std::type_identity_t<Key> key, Value* value) {
    Value** entry = FlatMapFindOrInsert(map, key, value);
    if (entry) *entry = value;
    return entry != nullptr;
}

// False when the key had no entry.
template <class Key, class Value>
bool FlatMapErase(FlatMap<Key, Value>& map, std::type_identity_t<Key> key) {
    if (map.count == 0) return false;
    auto* slots = map.slots.items;
    const uint32_t mask = static_cast<uint32_t>(map.slots.count) - 1;
    uint32_t gap = static_cast<uint32_t>(flat_map_detail::SlotOf(map, key));
    if (!slots[gap].value) return false;
    // Moves back each later entry of the run whose home does not lie between the gap and itself, which keeps
    // every entry reachable from its home without a hole.
    for (uint32_t next = (gap + 1) & mask; slots[next].value; next = (next + 1) & mask) {
        const uint32_t home = flat_map_detail::Home(slots[next].key, map.slots.count);
        if (((next - home) & mask) >= ((next - gap) & mask)) {
            slots[gap] = slots[next];
            gap = next;
        }
    }
    slots[gap] = {};
    --map.count;
    return true;
}

// Removes every entry and releases the buffer.
template <class Key, class Value>
void FlatMapClear(FlatMap<Key, Value>& map) {
    ArrayFree(map.slots);
    map.count = 0;
}

}  // namespace velto
