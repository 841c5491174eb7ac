// Placing a text in its box. Both targets get the same lines, since both are laid out here.
#include "render/text.h"

#include "render/target.h"

namespace velto {
namespace {

// No box shows more, and laying out the rest of an endless text would stall every pass.
constexpr size_t kMostUnitsLaidOut = 16384;
constexpr float kSingleLineWidth = 1000;
constexpr TextView kEllipsis = u"\u2026";
// A text may be this much wider than its box before it is shortened, since boxes are often cut to whole pixels.
constexpr float kOverhang = 1;
// The viewer of an SVG document may have to use a wider font than the one that was measured.
constexpr float kWidestSubstitute = 1.25f;

// Where runs overlap their style flags add up, and the later one gives the rest of the look.
DynArray<TextSpan> SpansOf(TextView text, const FontSpec& font, Color16 color, const TextOptions& options) {
    DynArray<TextSpan> spans;
    if (options.runs.empty()) return spans;
    for (const RunStretch& stretch : StyleRunsSplit(options.runs, options.runShift, std::ssize(text))) {
        TextSpan span{stretch.start, stretch.length, FontFamily(font), font.size, font.flags, color};
        if (const StyleRun* run = stretch.last) {
            span.family = FontFamily(run->font);
            if (FontHasSize(run->font)) span.size = run->font.size;
            span.flags = static_cast<int16_t>((font.flags & (kFontBold | kFontItalic)) | stretch.flags);
            span.color = LimitColor(run->color);
        }
        ArrayAppend(spans, span);
    }
    return spans;
}

// How many units fit into a width.
size_t UnitsWithin(std::span<const float> advances, float width) {
    size_t count = 0;
    while (count < advances.size() && (width -= advances[count]) >= 0) ++count;
    return count;
}

// The text, with an ellipsis in place of the end of every line that is too long.
UString Shortened(const TextRequest& request, const TextLayout& layout) {
    const DynArray<float> advances = TextEngineAdvances(*layout.native);
    if (advances.count != std::ssize(request.text)) return request.text;
    const float room = request.width - FontMeasureText(request.font, kEllipsis);
    UString shortened;
    for (const TextLine& line : layout.lines) {
        const TextView units = TextOfLine(request.text, line);
        const auto widths = std::span(advances).subspan(line.start, units.size());
        const bool fits = UnitsWithin(widths, request.width + kOverhang) == units.size();
        if (&line != layout.lines.begin()) UStringAppendChar(shortened, u'\n');
        UStringAppendText(shortened, fits ? units : units.substr(0, UnitsWithin(widths, room)));
        if (!fits) UStringAppendText(shortened, kEllipsis);
    }
    return shortened;
}

// Drops the last line that has any units, unless it is the only one. Returns the units of the lines that stay.
size_t DropLastLine(DynArray<TextLine>& lines, TextView text) {
    ArrayRemoveIf(lines, [](const TextLine& line) { return line.length == 0; });
    if (lines.count < 2) return text.size();
    const int32_t start = lines[lines.count - 1].start;
    ArrayRemoveAt(lines, lines.count);
    return start;
}

float ShareAbove(VAlign vertical) {
    return vertical == VAlign::Center ? 0.5f : vertical == VAlign::Bottom ? 1.0f : 0.0f;
}

RectF ExtentOf(const TextShape& shape) {
    const float width = shape.layout.size.width * kWidestSubstitute;
    const float left = shape.origin.x + (shape.request.width - width) * TextShareLeft(shape.request.horizontal);
    return {shape.origin.y, left, left + width, shape.origin.y + shape.layout.size.height};
}

RectF CutOf(RectF box, const FontSpec& font, const TextOptions& options) {
    if (!options.clipToBox && ShareAbove(options.vertical) == 0) box.bottom += FontLineHeight(font);
    return box;
}

}  // namespace

void DrawTextBox(DrawContext& context, TextView text, const RectF& givenBox, const FontSpec& font, Color16 givenColor,
                 const TextOptions& options) {
    const RectF box = RectIntersect(givenBox, kWithinReach);
    if (text.empty() || box.empty()) return;
    const RectF cut = CutOf(box, font, options);
    const RectF visible = RectIntersect(cut, context.clip.bounds);
    if (visible.empty()) return;

    text = text.substr(0, kMostUnitsLaidOut);
    const Color16 color = LimitColor(givenColor);
    const DynArray<TextSpan> spans = SpansOf(text, font, color, options);
    TextRequest request{text, font, box.width(), options.wrap, options.horizontal, LimitLength(options.lineSpacing),
                        spans};
    TextLayout layout = TextEngineLayOut(request);
    UString shortened;
    if (options.ellipsis && !options.wrap && spans.empty() && layout.size.width > box.width() + kOverhang) {
        request.text = shortened = Shortened(request, layout);
        layout = TextEngineLayOut(request);
    }
    if (layout.lines.empty()) return;

    const PointF origin{box.left, box.top + (box.height() - layout.size.height) * ShareAbove(options.vertical)};
    const TextShape shape{request, layout, origin, visible, color, options.fullQuality};
    TargetDraw(context, shape, ExtentOf(shape), cut);
}

void DrawText(DrawContext& context, TextView text, PointF baseline, const FontSpec& font, Color16 color) {
    const FontMetrics metrics = FontComputeMetrics(font);
    const float top = baseline.y - metrics.ascent;
    const RectF box{top, baseline.x, baseline.x + kSingleLineWidth, top + std::max(metrics.lineHeight, font.size)};
    DrawTextBox(context, text, box, font, color, {.ellipsis = false});
}

TextSize TextMeasure(TextView text, const FontSpec& font, std::optional<float> wrapWidth) {
    if (text.empty()) return {};
    const float width = LimitLength(wrapWidth.value_or(kReach));
    return TextEngineLayOut({text.substr(0, kMostUnitsLaidOut), font, width, wrapWidth.has_value()}).size;
}

float TextMeasureWidthOfAll(TextView text, const FontSpec& font) {
    return text.empty() ? 0 : TextEngineLayOut({text, font, kReach, false}).size.width;
}

// A long text goes in portions. The last line of one may be incomplete, so the next starts with it again; a portion
// that holds no more than that one line grows until it holds another, or the rest of the text.
UStringList TextWrapLines(TextView text, const FontSpec& font, float width) {
    UStringList lines;
    size_t portionSize = kMostUnitsLaidOut;
    while (!text.empty()) {
        const TextView portion = text.substr(0, portionSize);
        TextLayout layout = TextEngineLayOut({portion, font, LimitLength(width), true});
        const bool isRest = portion.size() == text.size();
        const size_t settled = isRest ? portion.size() : DropLastLine(layout.lines, portion);
        if (settled == portion.size() && !isRest) {
            portionSize *= 2;
            continue;
        }
        for (const TextLine& line : layout.lines) ArrayAppend(lines, TextOfLine(portion, line));
        text.remove_prefix(settled);
        portionSize = kMostUnitsLaidOut;
    }
    return lines;
}

}  // namespace velto
