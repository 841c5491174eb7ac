// The plug-in as each build provides it.
#pragma once

#include "host/host.h"

namespace velto::test {

// Headless: the code linked in, on a machine in its initial state. Windows: the built bundle.
host::EntryPoint PrepareEntryPoint();

}  // namespace velto::test
