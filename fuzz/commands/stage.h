// What the operations of one input share.
#pragma once

#include "fuzz/commands/budget.h"
#include "host/host.h"
#include "tests/support/entry_point.h"

namespace velto::fuzz {

// What the callback method does on an event.
struct Reaction {
    host::Value answer = 0;
    std::string_view script{};
};

struct Stage {
    host::Host host{test::PrepareEntryPoint()};

    // The areas that commands and events go to. They may have been freed, or be of the other kind.
    int32_t area = 0;
    int32_t picker = 0;

    std::map<int32_t, Reaction> reactions;  // by event; 0 for those that have none of their own
    std::string_view turnScript;
    std::string_view redrawScript;
    int32_t depth = 0;  // of scripts

    Budget budget;
};

}  // namespace velto::fuzz
