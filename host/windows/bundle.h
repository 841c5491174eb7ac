// Loading the real plug-in from its bundle.
#pragma once

#include <filesystem>

#include "host/host.h"

namespace host {

// The module stays loaded. Null when it cannot be loaded.
EntryPoint LoadBundle(const std::filesystem::path& bundle);

}  // namespace host
