// The host's events for calendar areas.
#pragma once

#include "core/host_records.h"

namespace velto {

void AreaDispatchEvent(const HostParams& call);

}  // namespace velto
