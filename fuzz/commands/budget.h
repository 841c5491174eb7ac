// Bounds on the work of one input. An input may ask again and again for what is rightly slow; within these bounds it
// runs into the fuzzer's time limit only when a single command or pass does.
#pragma once

#include <cstdint>
#include <ctime>

#include "model/area.h"

namespace velto::fuzz {

// The operations, turns and redraws of one input. Inputs that may run several times as many reach no more of the
// plug-in in the same time, as libFuzzer builds long sequences out of the short ones that it keeps; they only run
// fewer inputs a second.
constexpr int32_t kPiecesPerInput = 40;

struct Budget {
    int32_t piecesLeft = kPiecesPerInput;
    const std::clock_t start = std::clock();
};

// What a draw, an export or the making of a scene takes of the budget. They are most of an input's time, and a script
// that draws again and again finds little that one that draws a few times does not.
constexpr int32_t kPiecesPerDraw = 10;

// Whether one more piece of work, or a draw, may start.
bool BudgetTake(Budget& budget, int32_t pieces = 1);

// The plug-in stops at 100,000 occurrences a series, which under the sanitizers take seconds to make and to lay out.
// So a series that would fill the displayed days that densely is given a count.
void ShortenDenseSeries(CalendarArea& area);

}  // namespace velto::fuzz
