// Globally unique identifiers, from COM.
#include "platform/guid.h"

#include <objbase.h>

#include <algorithm>

namespace velto {

GuidBytes GuidCreate() {
    GUID guid{};
    CoCreateGuid(&guid);
    const auto byte = [](unsigned long value, int index) { return static_cast<uint8_t>(value >> (8 * index)); };
    GuidBytes bytes{byte(guid.Data1, 3), byte(guid.Data1, 2), byte(guid.Data1, 1), byte(guid.Data1, 0),
                    byte(guid.Data2, 1), byte(guid.Data2, 0), byte(guid.Data3, 1), byte(guid.Data3, 0)};
    std::ranges::copy(guid.Data4, bytes.end() - sizeof guid.Data4);
    return bytes;
}

}  // namespace velto
