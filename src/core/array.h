// DynArray, the growable array behind every list and text.
//
// An "index" counts from 0 and a "position" from 1, as the host counts; position 0 means none.
// Any call that adds or removes elements invalidates pointers into the array.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace velto {

// All array buffers of the process; a command reports them so that a host can watch for leaks.
struct ArrayCounters {
    int64_t buffers = 0;
    int64_t bytes = 0;
};

ArrayCounters ArrayLiveCounters();
void* ArrayBufferAllocate(size_t bytes);
void ArrayBufferRelease(void* buffer, size_t bytes);
// Out of line, so that the C library clears the bytes: for a large record of a known size the compiler writes a
// string instruction in place, which takes several times as long on current processors.
void ZeroBytes(void* bytes, size_t size);

// Owns its elements. The buffer grows and never shrinks, and holds less than 2 GB.
template <class T>
struct DynArray {
    int32_t count = 0;
    T* items = nullptr;
    int32_t capacity = 0;
    int32_t growthStep = 0;  // the least room to spare after growing

    DynArray() = default;
    DynArray(std::initializer_list<T> values) { ArrayAppendItems(*this, values); }
    DynArray(const DynArray& other) { ArrayAppendItems(*this, other); }
    DynArray(DynArray&& other) noexcept { Swap(other); }
    DynArray& operator=(DynArray other) noexcept {
        Swap(other);
        return *this;
    }
    ~DynArray() { ArrayFree(*this); }

    T& operator[](int32_t index) {
        assert(index >= 0 && index < count);
        return items[index];
    }
    const T& operator[](int32_t index) const {
        assert(index >= 0 && index < count);
        return items[index];
    }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool empty() const { return count == 0; }

private:
    void Swap(DynArray& other) noexcept {
        std::swap(count, other.count);
        std::swap(items, other.items);
        std::swap(capacity, other.capacity);
        std::swap(growthStep, other.growthStep);
    }
};

using ByteArray = DynArray<uint8_t>;

template <class T>
constexpr int64_t kArrayMostItems = INT32_MAX / sizeof(T);

// Removes every element and keeps the buffer.
template <class T>
void ArrayClear(DynArray<T>& array) {
    std::destroy(array.begin(), array.end());
    array.count = 0;
}

// Removes every element and releases the buffer.
template <class T>
void ArrayFree(DynArray<T>& array) {
    if (!array.items) return;
    ArrayClear(array);
    ArrayBufferRelease(array.items, array.capacity * sizeof(T));
    array.items = nullptr;
    array.capacity = 0;
}

// Makes room for `needed` elements; false, and no change, when they would not fit in 2 GB.
// The room to spare keeps in proportion to the size, so appending takes constant time on average.
template <class T>
bool ArrayReserve(DynArray<T>& array, int64_t needed) {
    if (needed <= array.capacity) return true;
    if (needed > kArrayMostItems<T>) return false;
    const int32_t count = array.count;
    const int64_t capacity = std::min(needed + std::max(array.growthStep, count / 2), kArrayMostItems<T>);
    T* items = static_cast<T*>(ArrayBufferAllocate(capacity * sizeof(T)));
    std::uninitialized_move(array.begin(), array.end(), items);
    ArrayFree(array);
    array.items = items;
    array.count = count;
    array.capacity = static_cast<int32_t>(capacity);
    return true;
}

// New elements get their default value. False, and no change, for an impossible count.
template <class T>
bool ArraySetCount(DynArray<T>& array, int64_t count) {
    if (count < 0 || !ArrayReserve(array, count)) return false;
    if (count > array.count) {
        std::uninitialized_value_construct(array.end(), array.items + count);
    } else {
        std::destroy(array.items + count, array.end());
    }
    array.count = static_cast<int32_t>(count);
    return true;
}

// Replaces the contents by `count` default elements.
template <class T>
bool ArrayAlloc(DynArray<T>& array, int64_t count) {
    ArrayClear(array);
    return ArraySetCount(array, count);
}

// Returns the new last element, or null when the array cannot grow.
template <class T>
T* ArrayAppend(DynArray<T>& array, std::type_identity_t<T> value = {}) {
    if (!ArrayReserve(array, int64_t{array.count} + 1)) return nullptr;
    return new (array.items + array.count++) T(std::move(value));
}

// `values` must not lie in the array itself.
template <class T>
bool ArrayAppendItems(DynArray<T>& array, std::type_identity_t<std::span<const T>> values) {
    if (!ArrayReserve(array, array.count + std::ssize(values))) return false;
    std::uninitialized_copy(values.begin(), values.end(), array.end());
    array.count += static_cast<int32_t>(values.size());
    return true;
}

// Returns the inserted element; null for an index outside 0 to count.
template <class T>
T* ArrayInsertAt(DynArray<T>& array, int32_t index, std::type_identity_t<T> value) {
    if (index < 0 || index > array.count || !ArrayAppend(array, std::move(value))) return nullptr;
    std::rotate(array.begin() + index, array.end() - 1, array.end());
    return &array[index];
}

// Does nothing for a position outside 1 to count.
template <class T>
void ArrayRemoveAt(DynArray<T>& array, int32_t position) {
    if (position < 1 || position > array.count) return;
    std::move(array.begin() + position, array.end(), array.begin() + position - 1);
    ArraySetCount(array, array.count - 1);
}

// Removes in one pass, keeping the order of the rest; returns how many went.
template <class T, class Predicate>
int32_t ArrayRemoveIf(DynArray<T>& array, Predicate matches) {
    const int32_t before = array.count;
    ArraySetCount(array, std::remove_if(array.begin(), array.end(), matches) - array.begin());
    return before - array.count;
}

// Puts the element at position `moved` directly after the one at position `target`.
template <class T>
void ArrayMoveAfter(DynArray<T>& array, int32_t moved, int32_t target) {
    if (std::min(moved, target) < 1 || std::max(moved, target) > array.count) return;
    T* first = array.begin();
    if (moved < target) std::rotate(first + moved - 1, first + moved, first + target);
    if (moved > target) std::rotate(first + target, first + moved - 1, first + moved);
}

// Null for a position outside 1 to count.
template <class Array>
auto* ArrayAt(Array& array, int64_t position) {
    return position >= 1 && position <= array.count ? array.begin() + (position - 1) : nullptr;
}

// The default value for a position outside 1 to count.
template <class T>
T ArrayGet(const DynArray<T>& array, int64_t position) {
    const T* element = ArrayAt(array, position);
    return element ? *element : T{};
}

// The position of an element of the array; 0 for null.
template <class T>
int32_t ArrayPositionOf(const DynArray<T>& array, const T* element) {
    return element ? static_cast<int32_t>(element - array.begin()) + 1 : 0;
}

// The first match, or null.
template <class Array, class Predicate>
auto* ArrayFindIf(Array& array, Predicate matches) {
    auto* found = std::find_if(array.begin(), array.end(), matches);
    return found == array.end() ? nullptr : found;
}

template <class Array>
auto* ArrayFindById(Array& array, int32_t id) {
    return ArrayFindIf(array, [id](const auto& element) { return element.id == id; });
}

template <class T>
DynArray<int32_t> ArrayListIds(const DynArray<T>& array) {
    DynArray<int32_t> ids;
    for (const T& element : array) ArrayAppend(ids, element.id);
    return ids;
}

// Removes the first element with the id; false when there is none.
template <class T>
bool ArrayRemoveById(DynArray<T>& array, int32_t id) {
    const int32_t position = ArrayPositionOf(array, ArrayFindById(array, id));
    ArrayRemoveAt(array, position);
    return position != 0;
}

template <class T>
bool ArrayContains(const DynArray<T>& array, const std::type_identity_t<T>& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

}  // namespace velto
