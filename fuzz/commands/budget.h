// Bounds on the work of one input. An input may ask again and again for what is rightly slow; within these bounds it
// runs into the fuzzer's time limit only when a single command or pass does.
#pragma once

#include <cstdint>
#include <ctime>

#include "model/area.h"

namespace velto::fuzz {

struct Budget {
    int32_t piecesLeft = 400;  // operations, turns and redraws
    const std::clock_t start = std::clock();
};

// Whether one more piece of work may start.
bool BudgetTake(Budget& budget);

// The plug-in stops at 100,000 occurrences a series, which under the sanitizers take seconds to make and to lay out.
// So a series that would fill the displayed days that densely is given a count.
void ShortenDenseSeries(CalendarArea& area);

}  // namespace velto::fuzz
