// Laying out and drawing text with DirectWrite.
#include "render/text_engine.h"

#include "render/direct2d/canvas_state.h"
#include "render/direct2d/native_font.h"
#include "render/limits.h"

namespace velto {

// Lays out text with DirectWrite, reports its lines and widths in the program's own types, and
// draws it. TextEngineLayOut makes a layout from the font's format, applies the request to it, and
// only then measures, since wrapping, spacing and spans change the result. Measuring reuses it
// with wrapping off and reads the clusters back. Positions and lengths count UTF-16 units, as
// DirectWrite does. A failed layout comes back with a null native member, which callers must check
// before drawing.
struct NativeLayout {
    ComPtr<IDWriteTextLayout> layout;
};

namespace {

DWRITE_TEXT_ALIGNMENT AlignmentOf(HAlign horizontal) {
    switch (horizontal) {
        case HAlign::Center:
            return DWRITE_TEXT_ALIGNMENT_CENTER;
        case HAlign::Right:
            return DWRITE_TEXT_ALIGNMENT_TRAILING;
        case HAlign::Justified:
            return DWRITE_TEXT_ALIGNMENT_JUSTIFIED;
        default:
            return DWRITE_TEXT_ALIGNMENT_LEADING;
    }
}

// Both values must be 0 or above: a negative one would turn into a huge unsigned number.
DWRITE_TEXT_RANGE RangeOf(const TextSpan& span) {
    return {static_cast<UINT32>(span.start), static_cast<UINT32>(span.length)};
}

// Decorations are only switched on, never off, which suits a new layout that starts without them.
void Decorate(IDWriteTextLayout& layout, int16_t flags, DWRITE_TEXT_RANGE range) {
    if (flags & kFontUnderline) layout.SetUnderline(TRUE, range);
    if (flags & kFontStrikethrough) layout.SetStrikethrough(TRUE, range);
}

void ApplySpan(IDWriteTextLayout& layout, const TextSpan& span) {
    const DWRITE_TEXT_RANGE range = RangeOf(span);
    // The face covers family, weight, style and stretch; underline and strikethrough belong to no
    // face, so the same flags go to Decorate as well.
    const FontFace face = FontFaceOf(span.family, span.flags);
    layout.SetFontFamilyName(face.family.c_str(), range);
    layout.SetFontWeight(face.weight, range);
    layout.SetFontStyle(face.style, range);
    layout.SetFontStretch(face.stretch, range);
    layout.SetFontSize(span.size, range);
    Decorate(layout, span.flags, range);
}

void ApplyRequest(IDWriteTextLayout& layout, const TextRequest& request, float lineHeight) {
    layout.SetWordWrapping(request.wrap ? DWRITE_WORD_WRAPPING_WRAP : DWRITE_WORD_WRAPPING_NO_WRAP);
    layout.SetTextAlignment(AlignmentOf(request.horizontal));
    if (request.lineSpacing > 0 && lineHeight > 0) {
        layout.SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, lineHeight + request.lineSpacing,
                              lineHeight * kSpacedBaseline);
    }
    // Spans bring their own flags, so the request's decorations count only when there are none.
    if (request.spans.empty()) Decorate(layout, request.font.flags, {0, static_cast<UINT32>(request.text.size())});
    for (const TextSpan& span : request.spans) ApplySpan(layout, span);
}

DynArray<TextLine> LinesOf(IDWriteTextLayout& layout, UINT32 count, int32_t textLength) {
    DynArray<DWRITE_LINE_METRICS> measured;
    DynArray<TextLine> lines;
    if (!ArraySetCount(measured, count) || FAILED(layout.GetLineMetrics(measured.begin(), count, &count))) return lines;
    int32_t start = 0;
    float top = 0;
    for (const DWRITE_LINE_METRICS& line : measured) {
        // Keeps a line from reaching past the end of the text: with 7 units and measured lengths
        // of 4 and 4, the lines get 4 and 3.
        const int32_t length = std::min(Saturate<int32_t>(line.length), textLength - start);
        ArrayAppend(lines, {start, length, top, top + line.baseline, top + line.height});
        start += length;
        top += line.height;
    }
    return lines;
}

}  // namespace

TextLayout TextEngineLayOut(const TextRequest& request) {
    const NativeFont* font = FontGetNative(request.font);
    const auto* units = reinterpret_cast<const WCHAR*>(request.text.data());
    const auto length = static_cast<int32_t>(request.text.size());
    ComPtr<IDWriteTextLayout> layout;
    // The request's width limits the lines, and kReach stands as the height limit.
    if (!font ||
        FAILED(font->factory->CreateTextLayout(units, length, font->format.Get(), request.width, kReach, &layout))) {
        return {};
    }
    ApplyRequest(*layout.Get(), request, font->metrics.lineHeight);
    DWRITE_TEXT_METRICS metrics{};
    if (FAILED(layout->GetMetrics(&metrics))) return {};
    return {std::make_shared<NativeLayout>(layout),
            LinesOf(*layout.Get(), metrics.lineCount, length),
            {metrics.width, metrics.height}};
}

namespace {

DynArray<DWRITE_CLUSTER_METRICS> ClustersOf(const NativeLayout& native) {
    UINT32 count = 0;
    // Called without a buffer just to learn the count. DirectWrite reports that as too small a
    // buffer, so the result is not checked.
    native.layout->GetClusterMetrics(nullptr, 0, &count);
    DynArray<DWRITE_CLUSTER_METRICS> clusters;
    if (!ArraySetCount(clusters, count) || FAILED(native.layout->GetClusterMetrics(clusters.begin(), count, &count))) {
        // Clearing drops unfilled entries, so callers loop over nothing.
        ArrayClear(clusters);
    }
    return clusters;
}

}  // namespace

DynArray<float> TextEngineAdvances(const NativeLayout& native) {
    DynArray<float> advances;
    for (const DWRITE_CLUSTER_METRICS& cluster : ClustersOf(native)) {
        // One entry per text unit keeps indexes equal to those of the text. A cluster of two
        // units, 9 wide, gives 9 and 0, so sums over whole clusters stay right.
        for (int32_t unit = 0; unit < cluster.length; ++unit) ArrayAppend(advances, unit == 0 ? cluster.width : 0);
    }
    return advances;
}

DynArray<bool> TextEngineClusterStarts(const NativeLayout& native) {
    DynArray<bool> starts;
    for (const DWRITE_CLUSTER_METRICS& cluster : ClustersOf(native)) {
        // Runs in step with TextEngineAdvances: the same two-unit cluster gives true and false,
        // marking where text may be split without cutting a cluster.
        for (int32_t unit = 0; unit < cluster.length; ++unit) ArrayAppend(starts, unit == 0);
    }
    return starts;
}

// DirectWrite tells the widths of glyphs only of a layout, which costs little until it is drawn.
TextWidths TextEngineMeasure(const TextRequest& request) {
    TextRequest line = request;
    line.wrap = false;
    const TextLayout layout = TextEngineLayOut(line);
    if (!layout.native) return {};
    // DirectWrite leaves trailing spaces out of the layout's width but not out of the advances, so
    // the advances can add up to more than the total.
    return {TextEngineAdvances(*layout.native), TextEngineClusterStarts(*layout.native), layout.size.width};
}

void CanvasDraw(Canvas& canvas, const TextShape& shape) {
    ID2D1Brush* brush = CanvasGetBrush(canvas, shape.color);
    if (!brush) return;
    IDWriteTextLayout* layout = shape.layout.native->layout.Get();
    for (const TextSpan& span : shape.request.spans) {
        // Brushes belong to a target while the layout is shared, so the effects are set again on
        // each draw. A null effect leaves its range to the main brush.
        layout->SetDrawingEffect(CanvasGetBrush(canvas, span.color), RangeOf(span));
    }
    // An aliased shape drawn earlier may have left its mode on the target.
    canvas.target->SetAntialiasMode(D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    canvas.target->DrawTextLayout(ToDirect2d(shape.origin), layout, brush, D2D1_DRAW_TEXT_OPTIONS_NONE);
}

}  // namespace velto
