// Globally unique identifiers.
#pragma once

#include <array>
#include <cstdint>

namespace velto {

// The bytes in the order in which the identifier is written.
using GuidBytes = std::array<uint8_t, 16>;

GuidBytes GuidCreate();

}  // namespace velto
