// The plug-in's one exported function.
#pragma once

#include <cstdint>

// `parameters` is the host's initialisation record for the start, and otherwise the addresses of the
// parameters of a command or an area event. `result` is the address of the 8-byte result slot.
extern "C" void FourDPackex(int32_t selector, void* parameters, void* data, void* result);
