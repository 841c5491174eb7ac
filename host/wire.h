// The wire format as the host sees it. It is declared apart from the plug-in's records on purpose: a wrong
// offset on one side then fails the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace host {

template <class T>
T Get(const void* record, size_t offset = 0) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

template <class T>
void Put(void* record, size_t offset, const T& value) {
    std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
}

inline char* At(void* record, size_t offset) {
    return static_cast<char*>(record) + offset;
}

namespace block {
enum : size_t {
    kName = 0,
    kBuffer = 512,
    kText = 1024,
    kPicture = 1064,
    kSource = 1072,
    kDestination = 1080,
    kHandle = 1362,
    kError = 1370,
    kP1 = 1372,
    kP2 = 1380,
    kP3 = 1388,
    kP4 = 1396,
    kDate = 1414,
    kNumber = 1420,
};
}

namespace text {
enum : size_t { kLength = 0, kUnits = 4, kId = 12, kSize = 20 };
}

namespace variable {
enum : size_t { kKind = 0, kValue = 2, kCount = 2, kHandle = 6, kSize = 260 };
}

enum class Kind : uint8_t {
    Real = 1,
    Date = 4,
    Undefined = 5,
    Longint = 9,
    RealArray = 14,
    IntegerArray = 15,
    LongintArray = 16,
    DateArray = 17,
    PictureArray = 19,
    BooleanArray = 22,
    Pointer = 23,
    Blob = 30,
    Text = 33,
    TextArray = 34,
};

constexpr size_t kPointerSize = 42;
constexpr size_t kPointerName = 2;  // where a pointer value holds its variable's length-prefixed name

}  // namespace host
