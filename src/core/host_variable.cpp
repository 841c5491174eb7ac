// Reading and writing the host's variables and arrays.
#include "core/host_variable.h"

#include "core/host_bridge.h"
#include "core/host_call.h"
#include "core/numbers.h"

namespace velto {
namespace {

// For a row that is an array this covers the kind, the flag and the 12-byte block, 14 bytes in
// all, and two more.
constexpr size_t kSubArraySize = 16;  // the start of a HostVariable
constexpr int64_t kBitsPerByte = 8;

// 0 for a kind that is no array.
int64_t ElementBits(HostKind kind) {
    // clang-format off
    switch (kind) {
        case HostKind::ArrayOfArrays: return kBitsPerByte * kSubArraySize;
        case HostKind::RealArray:     return kBitsPerByte * sizeof(double);
        case HostKind::IntegerArray:  return kBitsPerByte * sizeof(int16_t);
        case HostKind::LongintArray:
        case HostKind::TimeArray:     return kBitsPerByte * sizeof(int32_t);
        case HostKind::DateArray:     return kBitsPerByte * sizeof(CalDate);
        case HostKind::PictureArray:  return kBitsPerByte * sizeof(HostPicture);
        case HostKind::PointerArray:  return kBitsPerByte * kHostPointerSize;
        // Booleans are packed, which is why sizes are counted in bits. One of them has no address
        // of its own, so ForEachElement cannot serve to read or write them.
        case HostKind::BooleanArray:  return 1;
        case HostKind::BlobArray:     return kBitsPerByte * sizeof(HostBlock);
        case HostKind::TextArray:     return kBitsPerByte * sizeof(HostText);
        default:                      return 0;
    }
    // clang-format on
}

// The size of elements 0 to count, which is also where element count + 1 starts.
int64_t BytesThrough(HostKind kind, int64_t count) {
    // The 1 is for element 0. A longint array of 3 takes 4 * 32 / 8 = 16 bytes; a boolean array of
    // 8 has 9 bits and takes 2 bytes. The 64-bit count keeps the sum from overflowing.
    return CeilDivide((count + 1) * ElementBits(kind), kBitsPerByte);
}

HostBlock BlockOf(const HostVariable& variable) {
    // A copy: a changed count or handle must be written back into the variable.
    return WireRead<HostBlock>(variable.value);
}

template <class T>
HostVariable VariableOf(HostKind kind, const T& value) {
    HostVariable variable{};
    variable.kind = kind;
    WireWrite(variable.value, value);
    return variable;
}

// Calls visit(index from 0, address of the element) for the elements from position `first` on.
template <class Visit>
void ForEachElement(const HostVariable& variable, int32_t first, Visit visit) {
    const int32_t count = HostVarArraySize(variable);
    // A variable that is no array has size -1 and ends here too, since positions start at 1.
    if (count < first) return;
    // Held for the whole loop, because a visit may call the host for memory and the elements must
    // not move meanwhile.
    const HostHandleLock lock(BlockOf(variable).handle);
    if (!lock.bytes) return;
    for (int32_t index = first - 1; index < count; ++index) {
        // Index 0 is element 1, just behind element 0. In a longint array, index 2 is at byte 12,
        // which is element 3.
        visit(index, lock.bytes + BytesThrough(variable.kind, index));
    }
}

// Frees what an element owns in the host; other kinds own nothing that is freed here. The
// element's bytes keep their old values, so the caller must overwrite them or cut them off.
void ReleaseElement(HostKind kind, std::byte* element) {
    if (kind == HostKind::PictureArray) HostDisposePicture(WireRead<HostPicture>(element));
    if (kind == HostKind::BlobArray) HostDisposeHandle(WireRead<HostBlock>(element).handle);
    if (kind == HostKind::TextArray) HostDisposeText(*reinterpret_cast<HostText*>(element));
    if (kind == HostKind::ArrayOfArrays) {
        // An element has only the first 16 bytes of a variable, while HostVarClear hands the host
        // the address of a full one.
        HostVariable row;
        std::memcpy(static_cast<void*>(&row), element, kSubArraySize);
        HostVarClear(row);
    }
}

// Older kinds of texts and of text arrays stand for today's.
HostKind CurrentKind(HostKind kind) {
    constexpr HostKind kString{2}, kOldTextArray{18}, kOldStringArray{21}, kOldString{24};
    if (kind == kOldTextArray || kind == kOldStringArray) return HostKind::TextArray;
    if (kind == HostKind::None || kind == kString || kind == kOldString) return HostKind::Text;
    return kind;
}

// The rows of an array of arrays all have the kind of its element 0.
void MakeRows(const HostVariable& variable, int32_t first) {
    HostKind kind = HostKind::None;
    // A row starts with its kind, so the first byte of element 0 is enough. Without memory the
    // kind stays None, which CurrentKind turns into Text.
    if (const HostHandleLock lock(BlockOf(variable).handle); lock.bytes) kind = WireRead<HostKind>(lock.bytes);
    kind = CurrentKind(kind);
    ForEachElement(variable, first, [kind](int32_t, std::byte* element) {
        // Made anew for each element, so that no two rows share a handle.
        const HostVariable row = HostVarInit(kind);
        std::memcpy(element, &row, kSubArraySize);
    });
}

// Sets the size of the array's memory, which it may not have yet; what is added is zero.
bool ResizeElements(HostKind kind, HostBlock& block, int32_t count) {
    const int64_t bytes = BytesThrough(kind, count);
    // Handle sizes are 32-bit. A real array can have at most 268435454 elements: one more would
    // need 2^31 bytes.
    if (bytes > INT32_MAX) return false;
    const bool isNew = block.handle == HostHandle::Null;
    // In new memory nothing is kept, so element 0 is cleared as well.
    const int64_t kept = isNew ? 0 : BytesThrough(kind, block.count);
    if (isNew) block.handle = HostNewHandle(static_cast<int32_t>(bytes));
    // When the host refuses to shrink the memory, the larger block still holds all the elements,
    // so that counts as success. A refused growth does not.
    if (!isNew && !HostSetHandleSize(block.handle, static_cast<int32_t>(bytes))) return bytes < kept;
    const HostHandleLock lock(block.handle);
    if (lock.bytes && bytes > kept) std::memset(lock.bytes + kept, 0, bytes - kept);
    return lock.bytes != nullptr;
}

template <class Stored, class T>
DynArray<T> ReadElements(const HostVariable& variable, bool hasKind) {
    DynArray<T> values;
    // An array of another kind still sets the number of values, but none of its elements is read.
    if (!ArraySetCount(values, HostVarArraySize(variable)) || !hasKind) return values;
    ForEachElement(variable, 1, [&](int32_t index, std::byte* element) { values[index] = WireRead<Stored>(element); });
    return values;
}

template <class Stored, class T>
void StoreElements(HostVariable& variable, std::span<const T> values, bool hasKind) {
    // The resize comes before the check of the kind: an array of another kind takes the new size,
    // but no values are stored in it.
    if (!HostVarResizeArray(variable, static_cast<int32_t>(values.size())) || !hasKind) return;
    ForEachElement(variable, 1,
                   [&](int32_t index, std::byte* element) { WireWrite(element, static_cast<Stored>(values[index])); });
}

// Element 0 of an array holds an empty value of its elements' kind, as every element does when it is new.
void MakeElementZero(HostKind kind, const HostBlock& block) {
    // The other kinds keep the zeros that ResizeElements has put there.
    if (kind != HostKind::PictureArray && kind != HostKind::TextArray) return;
    const HostHandleLock lock(block.handle);
    if (!lock.bytes) return;
    if (kind == HostKind::PictureArray) WireWrite(lock.bytes, HostNewPicture({}));
    if (kind == HostKind::TextArray) WireWrite(lock.bytes, HostNewText({}));
}

}  // namespace

// The caller owns the result and releases it with HostVarClear. Kinds without memory of their own
// get a value of zeros.
HostVariable HostVarInit(HostKind kind) {
    if (kind == HostKind::Text) return UStringToHostVar({});
    if (kind == HostKind::Picture) return VariableOf(kind, HostNewPicture({}));
    HostBlock block{};
    if (kind == HostKind::Blob) block.handle = HostNewHandle(0);
    // Even an array of size 0 needs memory, for its element 0.
    if (ElementBits(kind) > 0 && ResizeElements(kind, block, 0)) MakeElementZero(kind, block);
    return VariableOf(kind, block);
}

HostVariable HostVarOfLong(int32_t value) {
    return VariableOf(HostKind::Longint, value);
}

HostVariable HostVarOfReal(double value) {
    return VariableOf(HostKind::Real, value);
}

HostVariable HostVarOfDate(CalDate value) {
    return VariableOf(HostKind::Date, value);
}

HostVariable UStringToHostVar(TextView text) {
    return VariableOf(HostKind::Text, HostNewText(text));
}

void HostVarClear(HostVariable& variable) {
    HostCallBlock block{};
    block.source = &variable;
    // Clears the host-error word as well, so read an error that still matters before this call.
    HostCall(HostService::ClearVariable, block, HostErrorRule::Clear);
}

int32_t HostVarToLong(const HostVariable& variable) {
    if (variable.kind == HostKind::Longint) return WireRead<int32_t>(variable.value);
    // Any other kind, a time included, gives 0.
    return variable.kind == HostKind::Real ? Truncate(WireRead<double>(variable.value)) : 0;
}

ByteArray HostVarBlobBytes(const HostVariable& variable) {
    return variable.kind == HostKind::Blob ? HostGetBlobBytes(BlockOf(variable).handle) : ByteArray();
}

int32_t HostVarArraySize(const HostVariable& variable) {
    // The -1 tells a variable that is no array from an empty array. A negative count is taken as
    // 0.
    return ElementBits(variable.kind) > 0 ? std::max(BlockOf(variable).count.get(), 0) : -1;
}

bool HostVarResizeArray(HostVariable& variable, int32_t count) {
    const int32_t before = HostVarArraySize(variable);
    if (before < 0 || count < 0) return false;
    if (count == before) return true;
    if (count < before) {
        // Must come before the resize, which cuts these elements off along with the only record of
        // what they own. From 5 to 2, elements 3 to 5 are released.
        ForEachElement(variable, count + 1, [&](int32_t, std::byte* gone) { ReleaseElement(variable.kind, gone); });
    }
    HostBlock block = BlockOf(variable);
    // The block still has the old count here, from which ResizeElements works out how many bytes
    // to keep.
    if (!ResizeElements(variable.kind, block, count)) return false;
    block.count = count;
    WireWrite(variable.value, block);
    // Only after the block is written back, because MakeRows takes the count and the handle from
    // the variable. From 2 to 5, rows 3 to 5 are made.
    if (variable.kind == HostKind::ArrayOfArrays && count > before) MakeRows(variable, before + 1);
    return true;
}

DynArray<int32_t> HostArrayLongs(const HostVariable& variable) {
    return ReadElements<int32_t, int32_t>(variable, variable.kind == HostKind::LongintArray);
}

DynArray<double> HostArrayNumbers(const HostVariable& variable) {
    if (variable.kind == HostKind::RealArray) return ReadElements<double, double>(variable, true);
    if (variable.kind == HostKind::IntegerArray) return ReadElements<int16_t, double>(variable, true);
    const bool holdsLongs = variable.kind == HostKind::LongintArray || variable.kind == HostKind::TimeArray;
    return ReadElements<int32_t, double>(variable, holdsLongs);
}

DynArray<CalDate> HostArrayDates(const HostVariable& variable) {
    return ReadElements<CalDate, CalDate>(variable, variable.kind == HostKind::DateArray);
}

void HostArrayStoreLongs(HostVariable& variable, std::span<const int32_t> values) {
    StoreElements<int32_t>(variable, values, variable.kind == HostKind::LongintArray);
}

void HostArrayStoreNumbers(HostVariable& variable, std::span<const int32_t> values) {
    if (variable.kind == HostKind::RealArray) return StoreElements<double>(variable, values, true);
    // Only the low 16 bits are stored: 70000 becomes 4464.
    if (variable.kind == HostKind::IntegerArray) return StoreElements<int16_t>(variable, values, true);
    HostArrayStoreLongs(variable, values);
}

void HostArrayStoreDates(HostVariable& variable, std::span<const CalDate> values) {
    StoreElements<CalDate>(variable, values, variable.kind == HostKind::DateArray);
}

UStringList UStringListFromArrayVar(const HostVariable& variable) {
    UStringList list;
    // The caller cannot tell a wrong kind from an empty array.
    if (variable.kind != HostKind::TextArray) return list;
    ForEachElement(variable, 1,
                   [&](int32_t, std::byte* element) { ArrayAppend(list, HostTextView(WireRead<HostText>(element))); });
    return list;
}

void UStringListToParam(const UStringList& list, HostVariable& variable) {
    if (variable.kind != HostKind::TextArray || !HostVarResizeArray(variable, list.count)) return;
    ForEachElement(variable, 1, [&](int32_t index, std::byte* element) {
        // The resize keeps the texts of the elements that were there before, so each is released
        // before its place is reused.
        ReleaseElement(variable.kind, element);
        WireWrite(element, HostNewText(list[index]));
    });
}

void UStringListToParamOrEmpty(const UStringList& list, HostVariable& variable) {
    // An array of another kind ends up empty, and the next call then leaves it alone. A variable
    // that is no array is not changed.
    if (variable.kind != HostKind::TextArray) HostVarResizeArray(variable, 0);
    UStringListToParam(list, variable);
}

}  // namespace velto
