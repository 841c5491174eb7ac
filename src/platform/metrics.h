// The sizes that the system gives its controls.
#pragma once

#include <cstdint>

namespace velto {

// In pixels; the same for the life of the process.
int32_t SystemScrollBarThickness();

}  // namespace velto
