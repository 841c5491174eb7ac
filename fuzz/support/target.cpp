// The list of fuzz targets, and their checks.
#include "fuzz/support/target.h"

#include <cstdlib>
#include <iostream>

namespace velto::fuzz {
namespace {

// A static local is built on first use, so a target defined at namespace scope can register itself
// whichever source file is initialized first.
std::vector<const Target*>& Registered() {
    static std::vector<const Target*> targets;
    return targets;
}

}  // namespace

Target::Target(std::string_view targetName, void (*function)(std::string_view)) : name(targetName), run(function) {
    Registered().push_back(this);
}

const std::vector<const Target*>& Targets() {
    return Registered();
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Check failed: " << promise << std::endl;
    std::abort();
}

void RequireCleanShutdown(host::Host& host) {
    // Shutdown comes first, since Faults counts whatever is still live as leaked.
    host.Shutdown();
    for (const std::string& fault : host.Faults()) Require(false, fault);
}

}  // namespace velto::fuzz
