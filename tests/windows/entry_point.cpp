// The Windows tests go in through the bundle that ships.
#include "tests/support/entry_point.h"

#include <cstdio>

#include "host/windows/bundle.h"

namespace velto::test {

host::EntryPoint PrepareEntryPoint() {
    static const host::EntryPoint entry = host::LoadBundle(VELTO_BUNDLE);
    if (!entry) {
        std::puts("Cannot load " VELTO_BUNDLE);
        std::exit(1);
    }
    return entry;
}

}  // namespace velto::test
