// Hands libFuzzer's inputs to the one target that is linked in.
#include "fuzz/support/target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velto::fuzz::Targets().front()->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
