// The records that cross between host and plug-in. Sizes and offsets are the host's wire format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/date.h"

namespace velto {

template <class T>
T WireRead(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void WireWrite(void* address, const T& value) {
    std::memcpy(address, &value, sizeof value);
}

// A field that may lie at any address.
template <class T>
struct Wire {
    std::byte bytes[sizeof(T)];

    operator T() const { return get(); }
    T get() const { return WireRead<T>(bytes); }
    Wire& operator=(const T& value) {
        WireWrite(bytes, value);
        return *this;
    }
};

// A movable block of the host's memory.
enum class HostHandle : uintptr_t { Null = 0 };
enum class HostPicture : uintptr_t { Null = 0 };

struct HostText {
    Wire<int32_t> length;
    Wire<const char16_t*> units;  // owned by the host
    std::byte reserved[8];
};

struct HostRect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

enum class HostKind : uint8_t {
    None = 0,  // an all-zero record
    Real = 1,
    Date = 4,
    Undefined = 5,
    Boolean = 6,
    Longint = 9,
    Picture = 10,
    Time = 11,
    ArrayOfArrays = 13,
    RealArray = 14,
    IntegerArray = 15,
    LongintArray = 16,
    DateArray = 17,
    PictureArray = 19,
    PointerArray = 20,
    BooleanArray = 22,
    Pointer = 23,
    Blob = 30,
    BlobArray = 31,
    TimeArray = 32,
    Text = 33,
    TextArray = 34,
};

constexpr size_t kHostPointerSize = 42;

// The value of an array or a BLOB. An array's handle holds element 0 and then elements 1 to count.
struct HostBlock {
    Wire<int32_t> count;
    Wire<HostHandle> handle;
};

// Starts all zero, as does HostCallBlock.
struct HostVariable {
    HostVariable();

    HostKind kind;
    uint8_t flag;
    std::byte value[258];  // by kind; use WireRead and WireWrite
};

constexpr int32_t kHostBufferUnits = 256;

// Every call gets a block of zeros. The clearing is out of line (ZeroBytes): these records are large and made for
// every call.
struct HostCallBlock {
    HostCallBlock();

    char16_t name[kHostBufferUnits];
    char16_t buffer[kHostBufferUnits];
    HostText text;
    std::byte unused1[20];
    Wire<HostPicture> picture;
    Wire<const void*> source;
    Wire<void*> destination;
    std::byte unused2[274];
    Wire<uintptr_t> handle;  // a handle or a pointer
    Wire<int16_t> error;
    Wire<int64_t> param1;
    Wire<int64_t> param2;
    Wire<int64_t> param3;
    Wire<int64_t> param4;
    std::byte unused3[10];
    Wire<CalDate> date;
    Wire<int32_t> number;
    std::byte unused4[112];
};

enum class HostEvent : int16_t {
    None = 0,
    MouseDown = 1,
    MouseUp = 2,
    Key = 3,
    AutoKey = 5,
    Draw = 6,
    Init = 16,
    Destroy = 17,
    Cursor = 18,
    FocusQuery = 20,
    FocusGained = 21,
    FocusLost = 22,
    NewRect = 25,
    DesignDraw = 26,
    HeightQuery = 28,
    Print = 29,
    EditUndo = 30,
    EditCut = 31,
    EditCopy = 32,
    EditPaste = 33,
    EditClear = 34,
    EditSelectAll = 35,
    EditRedo = 36,
    Wheel = 39,
    PageChange = 71,
    UpdateQuery = 72,
    DropQuery = 80,
    Drop = 82,
    Visibility = 86,
    DesignInit = 600,
    Create = 602,
};

// The first parameter of every area call.
struct HostAreaEvent {
    Wire<HostEvent> code;
    std::byte data[16];  // starts with a pointer from the host, or takes our 8-byte answer
    Wire<int16_t> reply;
};

// What the create and design-mode events point to.
struct HostAreaData {
    std::byte unused1[30];
    Wire<int16_t> page;  // the form page that the area lies on
    std::byte unused2[30];
    Wire<void*> window;
    std::byte unused3[10];
};

// What the drop event points to.
struct HostDropData {
    std::byte unused1[38];
    Wire<int32_t> firstNumber;
    Wire<int16_t> secondNumber;
    std::byte unused2[4];
    Wire<int16_t> screenY;
    Wire<int16_t> screenX;
    std::byte unused3[8];
    uint8_t sourceName[46];  // a length byte, then the name of the dragged variable
};

using HostCallback = int32_t (*)(int16_t selector, void* callBlock);

// The parameter of the start and hand-over calls.
struct HostInitData {
    std::byte unused[20];
    Wire<int32_t> interfaceVersion;
    Wire<HostCallback> callback;
};

// One call of the entry point.
struct HostParams {
    void* const* parameters = nullptr;  // the address of each parameter's value
    void* result = nullptr;             // the 8-byte result slot
    void* data = nullptr;
};

static_assert(sizeof(CalDate) == 6 && sizeof(HostRect) == 8 && sizeof(HostBlock) == 12);
static_assert(sizeof(HostText) == 20 && offsetof(HostText, units) == 4);
static_assert(sizeof(HostVariable) == 260 && offsetof(HostVariable, value) == 2);
static_assert(sizeof(HostCallBlock) == 1536 && offsetof(HostCallBlock, buffer) == 512);
static_assert(offsetof(HostCallBlock, text) == 1024 && offsetof(HostCallBlock, picture) == 1064);
static_assert(offsetof(HostCallBlock, source) == 1072 && offsetof(HostCallBlock, destination) == 1080);
static_assert(offsetof(HostCallBlock, handle) == 1362 && offsetof(HostCallBlock, error) == 1370);
static_assert(offsetof(HostCallBlock, param1) == 1372 && offsetof(HostCallBlock, param4) == 1396);
static_assert(offsetof(HostCallBlock, date) == 1414 && offsetof(HostCallBlock, number) == 1420);
static_assert(sizeof(HostAreaEvent) == 20 && offsetof(HostAreaEvent, reply) == 18);
static_assert(sizeof(HostAreaData) == 80 && offsetof(HostAreaData, page) == 30);
static_assert(offsetof(HostAreaData, window) == 62);
static_assert(sizeof(HostDropData) == 106 && offsetof(HostDropData, firstNumber) == 38);
static_assert(offsetof(HostDropData, screenY) == 48 && offsetof(HostDropData, sourceName) == 60);
static_assert(offsetof(HostInitData, interfaceVersion) == 20 && offsetof(HostInitData, callback) == 24);

}  // namespace velto
