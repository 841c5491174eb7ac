// The drawing layer by itself.
#include <random>

#include "bench/figure.h"
#include "render/shapes.h"
#include "render/text.h"

namespace velto::bench {
namespace {

// Calls the drawing functions directly, without a render pass, to time writing SVG, outlining a
// region and parsing styled markup. The input is prepared before each loop and depends on
// state.range(0) alone, so the rounds repeat the same work. ScatteredBoxes serves the first two.
constexpr int32_t kWidth = 1200, kHeight = 800;

DynArray<RectF> ScatteredBoxes(int64_t count) {
    // A fixed seed gives the same boxes on each run. Boxes near the right or bottom edge reach
    // past it: a left of 1199 ends at 1229.
    std::mt19937 random(1);
    DynArray<RectF> boxes;
    while (boxes.count < count) {
        const auto left = static_cast<float>(random() % kWidth), top = static_cast<float>(random() % kHeight);
        ArrayAppend(boxes, {top, left, left + 30, top + 14});
    }
    return boxes;
}

// Each with a title that has to be cut, and so with a clip of its own.
void WriteBoxes(benchmark::State& state) {
    const Bench bench;
    const DynArray<RectF> boxes = ScatteredBoxes(state.range(0));
    const FontSpec font = FontInitArial(11);
    for (auto _ : state) {
        DrawContext context;
        DrawContextBindSvg(context, kWidth, kHeight);
        for (const RectF& box : boxes) {
            const SvgIdScope id(context, 1);
            // Opens the clip to the whole drawing again; the clip of the box before would
            // otherwise cut this rectangle.
            DrawClipRect(context, context.bounds);
            DrawRect(context, box, {.fill = kWhite, .stroke = Pen{kBlack}, .corner = 4});
            DrawClipRect(context, box);
            DrawTextBox(context, u"09:00 Weekly meeting", box, font, kBlack, {.ellipsis = false});
        }
    }
}

void OutlineRegion(benchmark::State& state) {
    const RectF whole{0, 0, kWidth, kHeight};
    RectRegion region;
    RegionSetRect(region, whole);
    // The boxes are cut out before the loop, so only collecting the pieces and tracing their
    // outline is timed.
    for (const RectF& box : ScatteredBoxes(state.range(0))) RegionExclude(region, box);
    for (auto _ : state) benchmark::DoNotOptimize(PiecesOutline(RegionPieces(region, whole)));
}

void ParseNestedMarkup(benchmark::State& state) {
    std::u16string markup;
    // No span is closed, so each one opens inside the one before and the depth equals the size.
    for (int64_t depth = 0; depth < state.range(0); ++depth) markup += u"<SPAN STYLE=\"font-family:'Arial\">x";
    StyledText styled;
    for (auto _ : state) StyledTextParse(styled, markup, FontInitArial(11), kBlack);
}

const Figure kBoxes("write boxes with titles as SVG", {50, 500, 5000}, 60, WriteBoxes);
const Figure kRegion("outline a region of rectangles", {100, 1000, 10000}, 30, OutlineRegion);
const Figure kMarkup("read markup, spans deep", {10000, 100000, 1000000}, 2000, ParseNestedMarkup);

}  // namespace
}  // namespace velto::bench
