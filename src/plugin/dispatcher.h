// From a selector to its handler.
#pragma once

#include "core/host_records.h"

namespace velto {

// A selector without a command does nothing.
void PluginDispatch(int32_t selector, const HostParams& call);

}  // namespace velto
