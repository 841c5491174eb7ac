// The host's memory manager.
#include "host/memory.h"

#include <array>

#include "host/wire.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
// Poisoned bytes make the address sanitizer report a read or write of them until they are
// unpoisoned.
#define HOST_POISON(bytes, size) ASAN_POISON_MEMORY_REGION(bytes, size)
#define HOST_UNPOISON(bytes, size) ASAN_UNPOISON_MEMORY_REGION(bytes, size)
#endif
#endif
#ifndef HOST_POISON
// Without the sanitizer both macros do nothing; the casts to void keep their arguments used.
#define HOST_POISON(bytes, size) ((void)(bytes), (void)(size))
#define HOST_UNPOISON(bytes, size) ((void)(bytes), (void)(size))
#endif

namespace host {
namespace {

using TextRecord = std::array<char, text::kSize>;

// Fresh memory is not zero, so that the plug-in cannot come to rely on it.
constexpr char kGarbage = 0x5A;

// Enough for the handles that come and go with every call; larger buffers are given back.
constexpr size_t kMostSpareBuffers = 16;
// Compared with a buffer's capacity, not with the size that its handle had.
constexpr size_t kLargestSpareBuffer = 256;

// By the alternatives of Value. A picture is no variable here.
constexpr Kind kKinds[] = {Kind::Undefined, Kind::Longint,   Kind::Real,      Kind::Date,         Kind::Text,
                           Kind::Blob,      Kind::Undefined, Kind::Pointer,   Kind::LongintArray, Kind::IntegerArray,
                           Kind::RealArray, Kind::DateArray, Kind::TextArray, Kind::BooleanArray};
// Catches an alternative added to Value without a kind here, but not a wrong order: the table is
// indexed by value.index().
static_assert(std::size(kKinds) == std::variant_size_v<Value>);

// The four-byte count fills offsets 2 to 5 and the handle follows at 6, over the bytes where a
// plain value would lie.
void PutBlock(void* variable, size_t count, Id handle) {
    Put(variable, variable::kCount, static_cast<int32_t>(count));
    Put(variable, variable::kHandle, handle);
}

}  // namespace

// Turns a failed lookup into a fault and a null pointer, which callers have to check. An id
// carries a serial number above its slot index, so one kept after disposal is not found even when
// its slot is in use again. Id 0 is a fault too, so callers that accept "none" test for it first.
template <class T>
T* Memory::Find(Pool<T>& pool, Id id, const char* what) {
    T* item = pool.Find(id);
    if (!item) faults.push_back(std::string("use of a ") + what + " that does not exist, or no longer does");
    return item;
}

// Buffers in the spare list are poisoned, so they are unpoisoned before the members are destroyed
// and the memory goes back to the allocator.
Memory::~Memory() {
    for (std::vector<char>& bytes : spareBuffers_) HOST_UNPOISON(bytes.data(), bytes.capacity());
}

// Takes the buffer disposed last, whatever its capacity, and lets it grow if it is too small.
// Unpoisoning comes before reserve, which may copy the old contents to a larger block.
Id Memory::NewHandle(size_t size) {
    Block block;
    if (!spareBuffers_.empty()) {
        block.bytes = std::move(spareBuffers_.back());
        spareBuffers_.pop_back();
        HOST_UNPOISON(block.bytes.data(), block.bytes.capacity());
    }
    block.bytes.reserve(size + 1);  // an empty block still has an address
    block.bytes.assign(size, kGarbage);
    return handles_.Add(std::move(block));
}

Id Memory::NewHandle(std::string_view bytes) {
    const Id handle = NewHandle(bytes.size());
    handles_.Find(handle)->bytes.assign(bytes.begin(), bytes.end());
    return handle;
}

// Handle 0 gives an empty view without a fault, a stale handle an empty view with one. The view
// holds until the handle is resized or disposed.
std::string_view Memory::Bytes(Id handle) {
    const Block* block = handle ? Find(handles_, handle, "handle") : nullptr;
    return block ? std::string_view(block->bytes.data(), block->bytes.size()) : std::string_view();
}

// A locked handle is still resized after the fault, so a pointer from Lock may then dangle. Bytes
// gained are garbage, not zero.
void Memory::Resize(Id handle, size_t size) {
    Block* block = Find(handles_, handle, "handle");
    if (!block) return;
    if (block->locks > 0) faults.push_back("a locked handle was resized");
    block->bytes.resize(size, kGarbage);
}

// Locks are counted, so each needs its own Unlock. The pointer is null only for an unknown handle.
char* Memory::Lock(Id handle) {
    Block* block = Find(handles_, handle, "handle");
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

void Memory::Unlock(Id handle) {
    Block* block = Find(handles_, handle, "handle");
    if (block && --block->locks < 0) faults.push_back("a handle was unlocked too often");
}

// Handle 0 is ignored. A locked handle is a fault but is disposed all the same, so that it does
// not count as live as well.
void Memory::DisposeHandle(Id handle) {
    Block* block = handle ? Find(handles_, handle, "handle") : nullptr;
    if (!block) return;
    if (block->locks > 0) faults.push_back("a locked handle was disposed");
    std::vector<char>& bytes = block->bytes;
    if (spareBuffers_.size() < kMostSpareBuffers && bytes.capacity() <= kLargestSpareBuffer) {
        // A write through a pointer kept after disposal still shows under the sanitizer.
        HOST_POISON(bytes.data(), bytes.capacity());
        // Moving keeps the buffer's address, so the poison stays on the right bytes. Poisoning has
        // to come first, as the moved-from vector no longer knows them.
        spareBuffers_.push_back(std::move(bytes));
    }
    handles_.Remove(handle);
}

// Overwrites the record without disposing of a text already in it. A zero unit is stored behind
// the text but not counted: u"Ada" takes four units and has length 3.
void Memory::NewText(void* record, std::u16string_view units) {
    std::vector<char16_t> stored(units.size() + 1);
    units.copy(stored.data(), units.size());
    Put(record, text::kLength, static_cast<int32_t>(units.size()));
    // An empty text has no units, yet it is a text to dispose of.
    Put(record, text::kUnits, units.empty() ? nullptr : stored.data());
    // The move leaves the units where they are, so the pointer put into the record above stays
    // valid.
    Put(record, text::kId, texts_.Add(std::move(stored)));
}

// Goes by the id alone and ignores the record's own length and pointer. The view holds until the
// text is disposed.
std::u16string_view Memory::ReadText(const void* record) {
    const Id id = Get<Id>(record, text::kId);
    const auto* stored = id ? Find(texts_, id, "text") : nullptr;
    return stored ? std::u16string_view(stored->data(), stored->size() - 1) : std::u16string_view();
}

// Zeroing the record makes a second disposal through it harmless, while a copy of the record keeps
// the old id and causes a fault.
void Memory::DisposeText(void* record) {
    const Id id = Get<Id>(record, text::kId);
    if (id && Find(texts_, id, "text")) texts_.Remove(id);
    Put(record, 0, TextRecord{});
}

Id Memory::NewPicture(Picture picture) {
    return pictures_.Add(std::move(picture));
}

// The reference may dangle once another picture is added, since the pool's slots can move. Picture
// 0 is a fault here, as in DisposePicture.
const Picture& Memory::ReadPicture(Id picture) {
    static const Picture kEmpty;
    const Picture* found = Find(pictures_, picture, "picture");
    return found ? *found : kEmpty;
}

void Memory::DisposePicture(Id picture) {
    if (Find(pictures_, picture, "picture")) pictures_.Remove(picture);
}

// The handle holds one element more than the count: three longs take 4 * 4 = 16 bytes.
template <class T>
void Memory::NewArray(void* variable, const std::vector<T>& elements, const T& zero) {
    std::string bytes(reinterpret_cast<const char*>(&zero), sizeof(T));  // element 0
    for (const T& element : elements) bytes.append(reinterpret_cast<const char*>(&element), sizeof(T));
    PutBlock(variable, elements.size(), NewHandle(bytes));
}

// The size has to match exactly, element 0 included, so an array with count 0 still needs a handle
// of one element. On a mismatch the result is empty.
template <class T>
std::vector<T> Memory::ReadArray(const void* variable, size_t first) {
    const std::string_view bytes = Bytes(Get<Id>(variable, variable::kHandle));
    const size_t count = Get<int32_t>(variable, variable::kCount);
    if (bytes.size() != (count + 1) * sizeof(T)) {
        faults.push_back("an array's handle does not match its count");
        return {};
    }
    std::vector<T> elements;
    for (size_t i = first; i <= count; ++i) elements.push_back(Get<T>(bytes.data(), i * sizeof(T)));
    return elements;
}

// Writes over the record without giving back what it held, so a variable in use goes through
// ClearVariable first. Fields not set here stay zero, which reads as no handle or the empty text.
void Memory::NewVariable(void* variable, const Value& value) {
    std::memset(variable, 0, variable::kSize);
    Put(variable, variable::kKind, kKinds[value.index()]);
    if (const auto* number = std::get_if<int32_t>(&value)) Put(variable, variable::kValue, *number);
    if (const auto* real = std::get_if<double>(&value)) Put(variable, variable::kValue, *real);
    if (const auto* date = std::get_if<Date>(&value)) Put(variable, variable::kValue, *date);
    if (const auto* units = std::get_if<Text>(&value)) NewText(At(variable, variable::kValue), *units);
    if (const auto* blob = std::get_if<Blob>(&value)) PutBlock(variable, blob->bytes.size(), NewHandle(blob->bytes));
    if (const auto* longs = std::get_if<Longs>(&value)) NewArray(variable, *longs);
    if (const auto* integers = std::get_if<Integers>(&value)) NewArray(variable, *integers);
    if (const auto* reals = std::get_if<Reals>(&value)) NewArray(variable, *reals);
    if (const auto* dates = std::get_if<Dates>(&value)) NewArray(variable, *dates);
    if (const auto* bits = std::get_if<Booleans>(&value)) {
        // One bit per element and one for element 0: 7 elements fit in 1 byte, 8 need 2. The bits
        // themselves stay garbage.
        PutBlock(variable, bits->size(), NewHandle(bits->size() / 8 + 1));
    }
    if (const auto* texts = std::get_if<Texts>(&value)) {
        std::vector<TextRecord> records(texts->size());
        for (size_t i = 0; i < records.size(); ++i) NewText(records[i].data(), (*texts)[i]);
        // Element 0 gets a text of its own, which ClearVariable disposes of with the others.
        TextRecord empty{};
        NewText(empty.data(), u"");
        NewArray(variable, records, empty);
    }
}

// Returns copies and leaves the variable as it was, so it still has to be cleared.
Value Memory::ReadVariable(const void* variable) {
    switch (Get<Kind>(variable, variable::kKind)) {
        case Kind::Longint:
            return Get<int32_t>(variable, variable::kValue);
        case Kind::Real:
            return Get<double>(variable, variable::kValue);
        case Kind::Date:
            return Get<Date>(variable, variable::kValue);
        case Kind::Text:
            return Text(ReadText(Get<TextRecord>(variable, variable::kValue).data()));
        case Kind::Blob:
            return Blob{std::string(Bytes(Get<Id>(variable, variable::kHandle)))};
        // The value is a handle to the pointer's block. For a name of 5 characters, byte 2 holds 5
        // and the name is bytes 3 to 7.
        case Kind::Pointer: {
            const std::string_view value = Bytes(Get<Id>(variable, variable::kValue));
            if (value.size() != kPointerSize) return Pointer{};
            return Pointer{std::string(value.substr(kPointerName + 1, Get<uint8_t>(value.data(), kPointerName)))};
        }
        case Kind::LongintArray:
            return ReadArray<int32_t>(variable);
        case Kind::IntegerArray:
            return ReadArray<int16_t>(variable);
        case Kind::RealArray:
            return ReadArray<double>(variable);
        case Kind::DateArray:
            return ReadArray<Date>(variable);
        case Kind::BooleanArray: {
            // No command looks at their values, so only their number travels.
            const size_t count = Get<int32_t>(variable, variable::kCount);
            if (Bytes(Get<Id>(variable, variable::kHandle)).size() != count / 8 + 1) faults.push_back("bad bit array");
            return Booleans(count);
        }
        case Kind::TextArray: {
            Texts texts;
            for (const TextRecord& record : ReadArray<TextRecord>(variable))
                texts.emplace_back(ReadText(record.data()));
            return texts;
        }
        default:
            return Undefined{};
    }
}

// Gives back what the variable owns, by its kind. Elements go before the handle that holds them,
// and reading starts at element 0, which may own something too.
void Memory::ClearVariable(void* variable) {
    switch (Get<Kind>(variable, variable::kKind)) {
        case Kind::Undefined:
        case Kind::Longint:
        case Kind::Real:
        case Kind::Date:
            break;
        case Kind::Text:
            DisposeText(At(variable, variable::kValue));
            break;
        case Kind::Pointer:
            DisposeHandle(Get<Id>(variable, variable::kValue));
            break;
        case Kind::TextArray:
            for (TextRecord& record : ReadArray<TextRecord>(variable, 0)) DisposeText(record.data());
            DisposeHandle(Get<Id>(variable, variable::kHandle));
            break;
        case Kind::PictureArray:
            for (const Id picture : ReadArray<Id>(variable, 0)) {
                // An element may have no picture, and disposing of picture 0 would be a fault.
                if (picture) DisposePicture(picture);
            }
            [[fallthrough]];
        default:
            DisposeHandle(Get<Id>(variable, variable::kHandle));
    }
    // The old ids stay in the record, but with this kind a second clearing does nothing.
    Put(variable, variable::kKind, Kind::Undefined);
}

}  // namespace host
