// The counted allocator of array buffers.
#include "core/array.h"

#include <cstring>

namespace velto {
namespace {

// Counts the array buffers and bytes now held. A buffer does not record its size, so a release
// must pass the size it was allocated with, or the byte count drifts.
ArrayCounters gLive;

}  // namespace

ArrayCounters ArrayLiveCounters() {
    return gLive;
}

void* ArrayBufferAllocate(size_t bytes) {
    void* buffer = ::operator new(bytes);
    gLive.buffers += 1;
    gLive.bytes += static_cast<int64_t>(bytes);
    return buffer;
}

void ArrayBufferRelease(void* buffer, size_t bytes) {
    ::operator delete(buffer);
    gLive.buffers -= 1;
    gLive.bytes -= static_cast<int64_t>(bytes);
}

void ZeroBytes(void* bytes, size_t size) {
    std::memset(bytes, 0, size);
}

}  // namespace velto
