// Placing a text in its box. Both targets get the same lines, since both are laid out here.
#include "render/text.h"

#include "render/target.h"
#include "render/text_kept_lines.h"
#include "render/text_pieces.h"

namespace velto {
namespace {

// Narrower than nearly any character, as a share of the font's size: to guess how much of a text fills a box.
constexpr float kNarrowCharacter = 0.25f;
constexpr float kSingleLineWidth = 1000;
constexpr TextView kEllipsis = u"\u2026";
// A text may be this much wider than its box before it is shortened, since boxes are often cut to whole pixels.
constexpr float kOverhang = 1;
// The viewer of an SVG document may have to use a wider font than the one that was measured, or a narrower one, which
// shows up to this many times as much of a line that is cut at the edge of its box.
constexpr float kWidestSubstitute = 1.25f;
constexpr float kNarrowSubstituteShows = 2;
// Beyond what shows, a line may reach this many times its font's size before only a part of it is drawn.
constexpr float kWordsOfSlack = 16;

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

float ShareAbove(VAlign vertical) {
    return vertical == VAlign::Center ? 0.5f : vertical == VAlign::Bottom ? 1.0f : 0.0f;
}

RectF ExtentOf(const TextShape& shape) {
    const float width = shape.layout.size.width * kWidestSubstitute;
    const float left = shape.origin.x + (shape.request.width - width) * TextShareLeft(shape.request.horizontal);
    return {shape.origin.y, left, left + width, shape.origin.y + shape.layout.size.height};
}

void DrawShape(DrawContext& context, const TextRequest& request, const TextLayout& layout, PointF origin,
               const RectF& visible, const RectF& cut, Color16 color, const TextOptions& options) {
    const TextShape shape{request, layout, origin, visible, color, options.fullQuality};
    TargetDraw(context, shape, ExtentOf(shape), cut);
}

// Whether the lines of a text without wrapping are shortened with an ellipsis where they are too long.
bool Shortens(const TextRequest& request, const TextOptions& options) {
    return options.ellipsis && !options.wrap && request.spans.empty();
}

// How far from the left of the box a line can show: a little beyond what shows, for glyphs that reach past their
// advance, and as far again to the right, for a viewer of SVG with a narrower font.
struct Reach {
    float left = 0;
    float right = 0;
};

Reach ReachOf(float boxLeft, const RectF& visible, const FontSpec& font) {
    return {visible.left - boxLeft - font.size, (visible.right - boxLeft) * kNarrowSubstituteShows + font.size};
}

// Draws each line of a text without wrapping that shows, the first at `origin`, on its own and only as far as it can
// show, where the line lies wholly within the request's text.
void DrawRuns(DrawContext& context, const TextRequest& request, std::span<const TextLine> lines, PointF origin,
              const RectF& visible, const RectF& cut, Color16 color, const TextOptions& options) {
    const Reach reach = ReachOf(origin.x, visible, request.font);
    for (const TextLine& line : lines) {
        if (origin.y + line.top >= visible.bottom || origin.y + line.bottom <= visible.top) continue;
        const auto end = static_cast<int32_t>(line.start + TextOfLine(request.text, line).size());
        const LineRun run = TextRunOfLine(request, line.start, end, reach.left, reach.right);
        if (run.to <= run.from) continue;
        DynArray<TextSpan> spans;
        TextRequest part = TextPartOf(request, run.from, run.to, spans);
        part.horizontal = HAlign::Left;
        const TextLayout layout = TextEngineLayOut(part);
        if (layout.lines.empty()) continue;
        const PointF at{origin.x + run.left, origin.y + line.baseline - layout.lines[0].baseline};
        DrawShape(context, part, layout, at, visible, cut, color, options);
    }
}

// Whether some line of a layout without wrapping reaches further than it can show, by more than the width that can
// show and some words: a text that is only a little too long, as a title in a narrow box, is drawn whole. The widest
// line reaches furthest, wherever it is aligned.
bool Overreaches(const TextRequest& request, const TextLayout& layout, PointF origin, const RectF& visible) {
    const Reach reach = ReachOf(origin.x, visible, request.font);
    const float slack = std::max(reach.right - reach.left, request.font.size * kWordsOfSlack);
    const float left = (request.width - layout.size.width) * TextShareLeft(request.horizontal);
    return left < reach.left - slack || left + layout.size.width > reach.right + slack;
}

// Replaces the text of a line that is too long by its start and an ellipsis, then draws it with its top-left corner
// at the origin. Lines without wrapping that are longer than what shows are drawn only as far as they show.
void DrawLaidOut(DrawContext& context, TextRequest request, TextLayout layout, PointF origin, const RectF& visible,
                 const RectF& cut, Color16 color, const TextOptions& options) {
    UString shortened;
    if (Shortens(request, options) && layout.size.width > request.width + kOverhang) {
        request.text = shortened = Shortened(request, layout);
        layout = TextEngineLayOut(request);
    }
    if (layout.lines.empty()) return;
    if (!request.wrap && Overreaches(request, layout, origin, visible)) {
        return DrawRuns(context, request, layout.lines, origin, visible, cut, color, options);
    }
    DrawShape(context, request, layout, origin, visible, cut, color, options);
}

// How many units of a text may fill what shows of a box that the text starts at the top of.
int32_t UnitsToFill(const RectF& box, const RectF& visible, const FontSpec& font) {
    const float lines = (visible.bottom - box.top) / std::max(FontLineHeight(font), 1.0f) + 2;
    const float perLine = (visible.right - box.left) / std::max(font.size * kNarrowCharacter, 0.1f) + 16;
    return static_cast<int32_t>(std::clamp(ToFloat(lines * perLine), 1.0f, ToFloat(kMostUnitsPerLayout)));
}

// Whether a box is too low for the baseline of the text's first line, so that it could show no more than the tops of
// glyphs, which no one can read. The first line reaches down at least as far as the ascent of its first unit's font,
// or its spaced baseline.
bool NoLineFits(const RectF& box, TextView text, const FontSpec& font, const TextOptions& options) {
    const float lineSpacing = LimitLength(options.lineSpacing);
    if (lineSpacing > 0) return box.height() < FontLineHeight(font) * kSpacedBaseline;
    if (options.runs.empty()) return box.height() < FontComputeMetrics(font).ascent;
    const DynArray<TextSpan> first = SpansOf(text.substr(0, 1), font, {}, options);
    if (first.empty()) return false;
    return box.height() < FontComputeMetrics(FontInit(first[0].size, first[0].flags, first[0].family)).ascent;
}

// The lines of a long text that can show, of a text that starts at the top of the box or, when it stands lower,
// of all of it. Justified lines need the line after them, since the last line of a paragraph is not justified.
// `filled` tells whether the lines reached past the bottom of what shows.
DynArray<PieceLine> LinesToShow(const TextRequest& request, const RectF& box, const RectF& visible,
                                const TextOptions& options, bool& filled) {
    const bool fromTop = ShareAbove(options.vertical) == 0;
    LineWalk walk{.firstPiece = UnitsToFill(box, visible, request.font)};
    // What shows of a line that is shortened is its start, wherever it is aligned; the rest of a line that is not
    // is measured when it is drawn.
    if (!request.wrap)
        walk.enoughWidth = std::max(ReachOf(box.left, visible, request.font).right, box.width() + request.font.size);
    const float below = visible.bottom - box.top;
    bool pastBottom = false;
    DynArray<PieceLine> lines;
    filled = false;
    TextWalkLines(request, walk, [&](const PieceLine& line) {
        ArrayAppend(lines, line);
        if (!fromTop || line.line.top < below) return true;
        filled = options.horizontal != HAlign::Justified || pastBottom;
        return !std::exchange(pastBottom, true) && !filled;
    });
    return lines;
}

// Draws the first `shown` lines of a long text from the start of a group on, the first at `top`, in as few layouts
// as the engine takes within each group. A line that goes on past what was laid out of it ends its layout, or, unless
// it is shortened, is drawn on its own as far as it shows. A justified line is laid out with the line after it, which
// is hidden, since the last line of a layout is not justified.
void DrawLongLines(DrawContext& context, const TextRequest& request, std::span<const PieceLine> lines, size_t shown,
                   float top, const RectF& box, const RectF& visible, const RectF& cut, Color16 color,
                   const TextOptions& options) {
    const bool shortens = Shortens(request, options);
    const bool justifies = options.wrap && options.horizontal == HAlign::Justified;
    const auto cutShort = [&](size_t index) { return lines[index].laidOut < lines[index].line.length; };
    for (size_t first = 0, last; first < shown; first = last + 1) {
        last = first;
        if (!shortens && cutShort(first)) {
            DrawRuns(context, request, {&lines[first].line, 1}, {box.left, top}, visible, cut, color, options);
            continue;
        }
        const int32_t from = lines[first].line.start;
        const size_t groupEnd = std::min((first / kLinesPerGroup + 1) * kLinesPerGroup, shown);
        // Whether a layout from `first` may reach the end of a line, and of the one after it when that is hidden.
        const auto fits = [&](size_t index) {
            const PieceLine& end = lines[std::min(index + (justifies ? 1 : 0), lines.size() - 1)];
            const int32_t to = end.line.start + end.laidOut;
            return to - from <= kMostUnitsPerLayout && TextSpanCount(request, from, to) <= kMostSpansPerLayout;
        };
        while (last + 1 < groupEnd && !cutShort(last) && (shortens || !cutShort(last + 1)) && fits(last + 1)) ++last;
        const size_t hidden = justifies && last + 1 < lines.size() && fits(last) ? last + 1 : last;
        int32_t to = lines[hidden].line.start + lines[hidden].laidOut;
        if (!options.wrap) {
            while (to > from && (request.text[to - 1] == u'\r' || request.text[to - 1] == u'\n')) --to;
        }
        RectF shownVisible = visible, shownCut = cut;
        if (hidden != last) {
            shownVisible.bottom = std::min(visible.bottom, top + lines[hidden].line.top);
            shownCut.bottom = std::min(cut.bottom, top + lines[hidden].line.top);
        }
        DynArray<TextSpan> spans;
        const TextRequest part = TextPartOf(request, from, to, spans);
        DrawLaidOut(context, part, TextEngineLayOut(part), {box.left, top + lines[first].line.top}, shownVisible,
                    shownCut, color, options);
    }
}

float TopOf(float height, const RectF& box, const TextOptions& options) {
    return box.top + (box.height() - height) * ShareAbove(options.vertical);
}

float TopOfLines(std::span<const PieceLine> lines, const RectF& box, const TextOptions& options) {
    return lines.empty() ? box.top : TopOf(lines.back().line.bottom, box, options);
}

// Lays out and draws only the lines of a text that can show, the first of them at `top`, from the start of the group
// that holds the first that shows.
void DrawShownLines(DrawContext& context, const TextRequest& request, std::span<const PieceLine> lines, float top,
                    const RectF& box, const RectF& visible, const RectF& cut, Color16 color,
                    const TextOptions& options) {
    size_t first = 0;
    while (first < lines.size() && top + lines[first].line.bottom <= visible.top) ++first;
    size_t end = first;
    while (end < lines.size() && top + lines[end].line.top < visible.bottom) ++end;
    if (end == first) return;
    first -= first % kLinesPerGroup;
    DrawLongLines(context, request, lines.subspan(first), end - first, top, box, visible, cut, color, options);
}

// Of a text with runs that starts at the top of its box, only a start that fills the box is looked at, with its runs.
// The lines of any other text are walked only as far as they are wanted.
void DrawLongText(DrawContext& context, TextView text, const FontSpec& font, Color16 color, const TextOptions& options,
                  const RectF& box, const RectF& visible, const RectF& cut) {
    const bool fromTop = ShareAbove(options.vertical) == 0;
    size_t reach =
        fromTop && !options.runs.empty() ? 4 * static_cast<size_t>(UnitsToFill(box, visible, font)) : text.size();
    for (;; reach *= 2) {
        const TextView start = text.substr(0, reach);
        const DynArray<TextSpan> spans = SpansOf(start, font, color, options);
        const TextRequest request{
            start, font, box.width(), options.wrap, options.horizontal, LimitLength(options.lineSpacing), spans};
        bool filled = false;
        const DynArray<PieceLine> lines = LinesToShow(request, box, visible, options, filled);
        const bool lastIsWhole =
            !lines.empty() &&
            lines[lines.count - 1].line.start + lines[lines.count - 1].line.length < std::ssize(start);
        if (start.size() == text.size() || (filled && lastIsWhole)) {
            return DrawShownLines(context, request, lines, TopOfLines(lines, box, options), box, visible, cut, color,
                                  options);
        }
    }
}

DynArray<PieceLine> PieceLinesOf(const TextLayout& layout) {
    DynArray<PieceLine> lines;
    for (const TextLine& line : layout.lines) ArrayAppend(lines, {line, line.length});
    return lines;
}

// Every line of a text, broken as one layout of all of it breaks them, and their height.
KeptLines AllLinesOf(const TextRequest& request) {
    KeptLines all;
    if (TextFitsOneLayout(request)) {
        const TextLayout layout = TextEngineLayOut(request);
        const DynArray<PieceLine> lines = PieceLinesOf(layout);
        all.lines.assign(lines.begin(), lines.end());
        all.height = layout.size.height;
        return all;
    }
    TextWalkLines(request, {}, [&](const PieceLine& line) {
        all.lines.push_back(line);
        return true;
    });
    if (!all.lines.empty()) all.height = all.lines.back().line.bottom;
    return all;
}

// A wrapped text that stands where the height of all its lines puts it: they are found on its first draw and kept,
// so that a draw after it lays out only the lines that show.
void DrawPlacedText(DrawContext& context, const TextRequest& request, const RectF& box, const RectF& visible,
                    const RectF& cut, Color16 color, const TextOptions& options) {
    const std::shared_ptr<const KeptLines> all = TextKeptLines(request, [&] { return AllLinesOf(request); });
    DrawShownLines(context, request, all->lines, TopOf(all->height, box, options), box, visible, cut, color, options);
}

bool AllLinesShow(const TextLayout& layout, float top, const RectF& visible) {
    return layout.lines.empty() || (top + layout.lines[0].bottom > visible.top &&
                                    top + layout.lines[layout.lines.count - 1].top < visible.bottom);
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

    if (NoLineFits(box, text, font, options)) return;

    const Color16 color = LimitColor(givenColor);
    // The lines of a text without wrapping end only at its line breaks, and each is laid out only as far as it shows.
    const bool fromTop = ShareAbove(options.vertical) == 0;
    const bool overfills = std::ssize(text) > UnitsToFill(box, visible, font);
    if ((fromTop || !options.wrap) && overfills) {
        return DrawLongText(context, text, font, color, options, box, visible, cut);
    }
    const DynArray<TextSpan> spans = SpansOf(text, font, color, options);
    const TextRequest request{
        text, font, box.width(), options.wrap, options.horizontal, LimitLength(options.lineSpacing), spans};
    if (overfills) return DrawPlacedText(context, request, box, visible, cut, color, options);
    if (!TextFitsOneLayout(request)) {
        bool filled = false;
        const DynArray<PieceLine> lines = LinesToShow(request, box, visible, options, filled);
        return DrawShownLines(context, request, lines, TopOfLines(lines, box, options), box, visible, cut, color,
                              options);
    }
    const TextLayout layout = TextEngineLayOut(request);
    const PointF origin{box.left, box.top + (box.height() - layout.size.height) * ShareAbove(options.vertical)};
    if (AllLinesShow(layout, origin.y, visible)) {
        return DrawLaidOut(context, request, layout, origin, visible, cut, color, options);
    }
    DrawShownLines(context, request, PieceLinesOf(layout), origin.y, box, visible, cut, color, options);
}

void DrawText(DrawContext& context, TextView text, PointF baseline, const FontSpec& font, Color16 color) {
    const FontMetrics metrics = FontComputeMetrics(font);
    const float top = baseline.y - metrics.ascent;
    const RectF box{top, baseline.x, baseline.x + kSingleLineWidth, top + std::max(metrics.lineHeight, font.size)};
    DrawTextBox(context, text, box, font, color, {.ellipsis = false});
}

TextSize TextMeasure(TextView text, const FontSpec& font, std::optional<float> wrapWidth, float enoughHeight) {
    if (text.empty()) return {};
    const TextRequest request{text, font, LimitLength(wrapWidth.value_or(kReach)), wrapWidth.has_value()};
    if (TextFitsOneLayout(request)) return TextEngineLayOut(request).size;
    TextSize size{request.wrap ? 0 : TextWidestLine(request)};
    TextWalkLines(request, {.widths = request.wrap}, [&](const PieceLine& line) {
        if (request.wrap) size.width = std::max(size.width, line.width);
        size.height = line.line.bottom;
        return !(size.height >= enoughHeight);
    });
    return size;
}

UStringList TextWrapLines(TextView text, const FontSpec& font, float width) {
    UStringList lines;
    TextWalkLines({text, font, LimitLength(width), true}, {}, [&](const PieceLine& line) {
        ArrayAppend(lines, TextOfLine(text, line.line));
        return true;
    });
    return lines;
}

}  // namespace velto
