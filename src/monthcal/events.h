// The host's events for date pickers.
#pragma once

#include "core/host_records.h"

namespace velto {

void MonthCalHandleEvent(const HostParams& call);

}  // namespace velto
