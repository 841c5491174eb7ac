// What the operations of one input share.
#pragma once

#include "fuzz/commands/budget.h"
#include "fuzz/commands/choices.h"
#include "host/host.h"
#include "tests/support/entry_point.h"

namespace velto::fuzz {

// What areas draw on. The headless build asks of them only that they are not null; a replay through the system's
// drawing gives a real window and bitmaps in memory.
struct Surfaces {
    void* window = nullptr;
    void* screen = nullptr;   // the device context of draw events
    void* printer = nullptr;  // the device context of print events
    bool bitmaps = false;     // pictures are exported as PNG too, which only the system's drawing makes
};

// The headless build's, unless a replay has given its own.
Surfaces& StageSurfaces();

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
    int32_t depth = 0;         // of scripts
    int32_t commandDepth = 0;  // of those among them that the callback method runs inside a script's command
    bool inCommand = false;    // the innermost script is running a command

    // The events of the callback method's calls that nest, each inside a command that the one before it runs.
    std::vector<int32_t> chain;

    // The last operation of any script, and how often it has run in a row.
    void (*last)(Stage&, Choices&) = nullptr;
    int32_t repeats = 0;

    Budget budget;
};

}  // namespace velto::fuzz
