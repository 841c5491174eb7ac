// Hands libFuzzer's inputs to the one target that is linked in.
#include "fuzz/support/target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velto::fuzz::Targets().front()->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Recording where each block was allocated takes much of an input's time. A finding's replay in the tests shows the
// whole of it.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=2";
}
