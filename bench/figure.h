// A figure: one thing measured at three sizes, through the entry point of the headless build.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "host/host.h"
#include "tests/support/entry_point.h"

namespace velto::bench {

// Registers itself; define one at namespace scope for each row of the table. The function finds its size
// in state.range(0). The figure is the milliseconds of one iteration, or the counter "value" when the
// function sets one.
struct Figure {
    Figure(const std::string& name, std::array<int64_t, 3> sizes, double budgetAtLargest,
           void (*function)(benchmark::State&), const std::string& unit = "ms");
};

constexpr std::array<int64_t, 3> kAppointmentCounts{1000, 10000, 100000};

// A started plug-in with an offscreen area, whose SVG the host throws away.
struct Bench {
    host::Host host{test::PrepareEntryPoint()};
    const int32_t area = host.Call(Cmd::CreateOffscreenArea, 1200, 800);

    Bench() { host.xml.discard = true; }

    template <class... Arguments>
    host::Result Call(Cmd command, const Arguments&... arguments) {
        return host.Call(command, area, arguments...);
    }

    // One whole render pass.
    void Pass();
};

}  // namespace velto::bench
