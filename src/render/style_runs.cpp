// Splitting a text at the ends of its runs, which may overlap.
#include <array>
#include <set>

#include "render/styled_text.h"

namespace velto {
namespace {

// The place of a flag here is also its place in `OpenRuns::withFlag`.
constexpr std::array kFlags{kFontBold, kFontItalic, kFontUnderline, kFontStrikethrough};

struct RunEdge {
    int32_t index;  // in the text
    const StyleRun* run;
    bool opens;
};

// The runs over one place of the text.
struct OpenRuns {
    // The set sorts by address, which is list order because the runs lie in one span.
    std::set<const StyleRun*> runs;  // in list order
    // Counts, not bits, since a flag must hold until the last of several overlapping runs with it
    // has closed.
    std::array<int32_t, kFlags.size()> withFlag{};
};

DynArray<RunEdge> EdgesOf(std::span<const StyleRun> runs, int64_t shift, int64_t length) {
    DynArray<RunEdge> edges;
    for (const StyleRun& run : runs) {
        // Character 3 to character 5, counted from 1, become the indexes 2 and 5, the end being
        // exclusive. Runs are cut to the text, and one with nothing left in it is dropped.
        const int64_t from = std::max<int64_t>(run.start + shift - 1, 0);
        const int64_t to = std::min(run.end + shift, length);
        if (from >= to) continue;
        ArrayAppend(edges, {static_cast<int32_t>(from), &run, true});
        ArrayAppend(edges, {static_cast<int32_t>(to), &run, false});
    }
    // Edges at the same index may come in any order, because no stretch is made between them. A
    // run still opens before it closes, as its start is below its end.
    std::ranges::sort(edges, {}, &RunEdge::index);
    return edges;
}

void Pass(OpenRuns& open, const RunEdge& edge) {
    if (edge.opens) {
        open.runs.insert(edge.run);
    } else {
        open.runs.erase(edge.run);
    }
    for (size_t i = 0; i < kFlags.size(); ++i) {
        if (edge.run->font.flags & kFlags[i]) open.withFlag[i] += edge.opens ? 1 : -1;
    }
}

RunStretch StretchOf(const OpenRuns& open, int32_t from, int32_t to) {
    RunStretch stretch{from, to - from};
    if (open.runs.empty()) return stretch;
    stretch.first = *open.runs.begin();
    stretch.last = *open.runs.rbegin();
    for (size_t i = 0; i < kFlags.size(); ++i) {
        if (open.withFlag[i] > 0) stretch.flags |= kFlags[i];
    }
    return stretch;
}

}  // namespace

DynArray<RunStretch> StyleRunsSplit(std::span<const StyleRun> runs, int32_t shift, int64_t length) {
    DynArray<RunStretch> stretches;
    OpenRuns open;
    int32_t reached = 0;
    // Describes the text up to an edge with the runs open before it, so it must be called before
    // Pass. In a text of 10, runs over characters 1 to 6 and 4 to 8 give stretches at 0, 3, 6 and
    // 8, with lengths 3, 3, 2 and 2.
    const auto advanceTo = [&](int32_t index) {
        if (index > reached) ArrayAppend(stretches, StretchOf(open, reached, index));
        reached = index;
    };
    for (const RunEdge& edge : EdgesOf(runs, shift, length)) {
        advanceTo(edge.index);
        Pass(open, edge);
    }
    advanceTo(static_cast<int32_t>(length));
    return stretches;
}

}  // namespace velto
