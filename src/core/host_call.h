// The raw call into the host, for the wrappers of the host bridge only.
#pragma once

#include <span>

#include "core/host_records.h"

namespace velto {

enum class HostService : int16_t {
    Format = -47,
    Capabilities = -56,
    CurrentPage = -80,
    Yield = -93,
    RunMethod = -118,
    Printer = -130,
    GetTipsEnabled = -256,
    SetTipsEnabled = -257,
    ShowTip = -305,
    EditMenu = -307,
    ClearVariable = -410,
    Blob = -424,
    Instance = -432,
    Memory = -434,
    MethodNumber = -508,
    FollowPage = -597,
    NewText = -612,
    SetText = -613,
    DisposeText = -614,
    ReadText = -615,
    Key = -616,
    NewPicture = -617,
    PictureAsMetafile = -619,
    DisposePicture = -620,
    RunCommand = -636,
    PictureFormat = -671,
    Redraw = -714,
    PointerFromName = 513,
};

enum class HostMemoryCall { New = 1, Dispose = 2, Resize = 3, Size = 4, Lock = 5, Unlock = 6 };

// What a call leaves in the host-error word.
enum class HostErrorRule { Store, Clear, Keep };

// Returns the host's own return value. Before the host has given its callback the block stays as it is.
int32_t HostCall(HostService service, HostCallBlock& block, HostErrorRule rule);

HostCallBlock HostMemoryRequest(HostMemoryCall call, HostHandle handle, int32_t size = 0);

// A new handle holding a copy of the bytes; null when the host has no memory for it.
HostHandle HostHandleHolding(std::span<const std::byte> bytes);

// Copies as much of a length-prefixed name as it holds and the target takes, and says so in the length byte.
void CopyPrefixedName(std::span<const uint8_t> name, void* target, size_t room);

// Whether the host passes a pointer parameter as a variable; older hosts pass the bare pointer value.
bool HostPassesPointerVariables();
// Writes the pointer value that the host makes from a variable's length-prefixed name.
void HostPointerFromName(void* pointer, std::span<const uint8_t> prefixedName);

template <class T>
int64_t AddressAsParam(const T* address) {
    return reinterpret_cast<intptr_t>(address);
}

}  // namespace velto
