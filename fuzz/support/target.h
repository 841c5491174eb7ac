// A fuzz target: a function that takes any bytes and aborts on a fault.
//
// A target NAME is the file fuzz/NAME.cpp, its dictionary fuzz/NAME.dict if it has one, and the seeds and kept
// findings in fuzz/cases/NAME/. The build, ./dev fuzz and the replay test find all of them by that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace velto::fuzz {

// Registers itself; define one at namespace scope.
struct Target {
    Target(std::string_view targetName, void (*function)(std::string_view input));

    const std::string name;
    void (*const run)(std::string_view input);
};

// Those that are linked in: one in a fuzzer, all in the tests.
const std::vector<const Target*>& Targets();

// Aborts unless the promise holds.
void Require(bool holds, std::string_view promise);

// Shuts the plug-in down, and aborts if it has misused the host or kept anything of it.
void RequireCleanShutdown(host::Host& host);

}  // namespace velto::fuzz
