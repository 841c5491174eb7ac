// The host's handles, texts, pictures and variables. It is strict: whatever is used after its disposal,
// disposed twice or never disposed becomes a fault.
#pragma once

#include <optional>
#include <string_view>

#include "host/values.h"

namespace host {

using Id = uint64_t;  // 0 is none

// Things known by an id that is never given twice.
template <class T>
class Pool {
public:
    Id Add(T item) {
        if (free_.empty()) {
            free_.push_back(slots_.size());
            slots_.emplace_back();
        }
        const size_t index = free_.back();
        free_.pop_back();
        slots_[index] = {++serial_ << kIndexBits | index, std::move(item)};
        return slots_[index].id;
    }
    T* Find(Id id) {
        const size_t index = id & kIndexMask;
        return id != 0 && index < slots_.size() && slots_[index].id == id ? &slots_[index].item : nullptr;
    }
    void Remove(Id id) {
        slots_[id & kIndexMask] = {};
        free_.push_back(id & kIndexMask);
    }
    size_t Count() const { return slots_.size() - free_.size(); }

private:
    static constexpr int kIndexBits = 24;
    static constexpr Id kIndexMask = (Id{1} << kIndexBits) - 1;
    struct Slot {
        Id id = 0;
        T item{};
    };
    std::vector<Slot> slots_;
    std::vector<size_t> free_;
    Id serial_ = 0;
};

class Memory {
public:
    Memory() = default;
    Memory(const Memory&) = delete;
    ~Memory();

    // What the plug-in has done wrong so far.
    std::vector<std::string> faults;

    size_t LiveCount() const { return handles_.Count() + texts_.Count() + pictures_.Count(); }

    Id NewHandle(size_t size);
    Id NewHandle(std::string_view bytes);
    std::string_view Bytes(Id handle);
    void Resize(Id handle, size_t size);
    char* Lock(Id handle);
    void Unlock(Id handle);
    void DisposeHandle(Id handle);

    // `record` is a 20-byte text record; all zeros is the empty text.
    void NewText(void* record, std::u16string_view units);
    std::u16string_view ReadText(const void* record);
    void DisposeText(void* record);

    Id NewPicture(Picture picture);
    const Picture& ReadPicture(Id picture);
    void DisposePicture(Id picture);

    // `variable` is a 260-byte variable record.
    void NewVariable(void* variable, const Value& value);
    Value ReadVariable(const void* variable);
    void ClearVariable(void* variable);

private:
    struct Block {
        std::vector<char> bytes;
        int locks = 0;
    };

    template <class T>
    T* Find(Pool<T>& pool, Id id, const char* what);
    template <class T>
    void NewArray(void* variable, const std::vector<T>& elements, const T& zero = {});
    // Elements `first` to count.
    template <class T>
    std::vector<T> ReadArray(const void* variable, size_t first = 1);

    // The buffers of disposed handles, for new ones: a host's handle calls are cheap.
    std::vector<std::vector<char>> spareBuffers_;
    Pool<Block> handles_;
    Pool<std::vector<char16_t>> texts_;
    Pool<Picture> pictures_;
};

}  // namespace host
