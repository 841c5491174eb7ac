// A long text goes to the text engine in pieces: each piece starts where a line of the one before ended, so that
// the lines come out as one layout would make them.
#include "render/text_pieces.h"

#include <algorithm>
#include <optional>

namespace velto {
namespace {

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where a line has to end, wrapped or not.
bool IsLineBreak(char16_t unit) {
    return unit == u'\n' || unit == u'\v' || unit == u'\f' || unit == u'\r' || unit == 0x85 || unit == 0x2028 ||
           unit == 0x2029;
}

// What does not count at the end of a line.
bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == 0x3000 || IsLineBreak(unit);
}

int32_t SpanEnd(const TextSpan& span) {
    return span.start + span.length;
}

// The first span that reaches past the index.
size_t SpanAfter(std::span<const TextSpan> spans, int32_t index) {
    return std::ranges::upper_bound(spans, index, {}, SpanEnd) - spans.begin();
}

// Where a piece that starts at `from` and holds at most `size` units ends: never inside a pair of surrogates, nor
// between a carriage return and its line feed.
int32_t PieceEnd(const TextRequest& request, int32_t from, int32_t size) {
    const auto length = static_cast<int32_t>(request.text.size());
    int32_t to = from + std::min(size, length - from);
    if (!request.spans.empty()) {
        const size_t first = SpanAfter(request.spans, from);
        if (first + kMostSpansPerLayout < request.spans.size()) {
            to = std::min(to, std::max(request.spans[first + kMostSpansPerLayout].start, from + 1));
        }
    }
    const TextView text = request.text;
    if (to < length && to - 1 > from && (IsLowSurrogate(text[to]) || text.substr(to - 1, 2) == u"\r\n")) --to;
    return to;
}

// Of a piece that does not end the text: the units before its last cluster, which may go on in the next piece.
int32_t SafeCut(std::span<const bool> starts, int32_t length) {
    int32_t cut = std::min<int32_t>(length, std::ssize(starts)) - 1;
    while (cut > 0 && !starts[cut]) --cut;
    return cut > 0 ? cut : length;
}

int32_t SafeCut(const NativeLayout& layout, int32_t length) {
    return SafeCut(TextEngineClusterStarts(layout), length);
}

float WidthOf(std::span<const float> advances, TextView units) {
    float width = 0, inked = 0;
    for (size_t index = 0; index < units.size() && index < advances.size(); ++index) {
        width += advances[index];
        if (!IsBlank(units[index])) inked = width;
    }
    return inked;
}

// The walk through the lines of one request.
struct Walker {
    const TextRequest& request;
    const LineWalk& walk;
    const std::function<bool(const PieceLine&)>& take;

    int32_t from = 0;  // where the next piece starts
    double top = 0;    // of the next line: summed without the rounding of thousands of lines adding up
    bool stopped = false;
    // A line that goes on past the piece that held its start: where it starts and how wide it is so far.
    std::optional<int32_t> carriedStart;
    float carriedWidth = 0;

    int32_t Length() const { return static_cast<int32_t>(request.text.size()); }

    void Take(int32_t start, int32_t length, int32_t laidOut, const TextLine& shape, float width) {
        const float height = shape.bottom - shape.top;
        const auto at = [&](float offset) { return static_cast<float>(top + offset); };
        const PieceLine line{{start, length, at(0), at(shape.baseline - shape.top), at(height)}, laidOut, width};
        top += height;
        if (!take(line)) stopped = true;
    }

    // Breaks the units of a piece where the line is full, as a line breaks a word longer than itself, and carries
    // the rest over into the next piece. The line started before the piece when one is carried.
    void BreakWhereFull(const TextLayout& layout, int32_t cut, bool lastIsWhole) {
        const DynArray<float> advances = TextEngineAdvances(*layout.native);
        const DynArray<bool> starts = TextEngineClusterStarts(*layout.native);
        if (advances.count < cut || starts.count < cut) cut = std::min(advances.count, starts.count);
        int32_t start = carriedStart.value_or(from);
        float width = carriedStart ? carriedWidth : 0;
        const TextLine& shape = layout.lines[0];
        for (int32_t index = 0; index < cut && !stopped; ++index) {
            const bool full = width + advances[index] > request.width;
            if (starts[index] && full && from + index > start && advances[index] > 0) {
                Take(start, from + index - start, from + index - start, shape, width);
                start = from + index;
                width = 0;
            }
            width += advances[index];
        }
        from += cut;
        if (lastIsWhole) {
            if (!stopped) Take(start, from - start, from - start, shape, width);
            carriedStart.reset();
        } else {
            carriedStart = start;
            carriedWidth = width;
        }
    }

    // A line without wrapping that is longer than what was laid out of it ends at its line break. Of what was laid
    // out, it keeps the clusters that start within the width that is enough.
    void TakeUnwrapped(const TextLayout& layout, int32_t cut) {
        const TextView text = request.text;
        auto end =
            static_cast<int32_t>(std::find_if(text.begin() + from + cut, text.end(), IsLineBreak) - text.begin());
        if (end < Length()) end += text.substr(end, 2) == u"\r\n" ? 2 : 1;
        const bool narrowed = walk.enoughWidth < kReach;
        const DynArray<float> advances =
            walk.widths || narrowed ? TextEngineAdvances(*layout.native) : DynArray<float>();
        const int32_t shown = narrowed ? UnitsStartingWithin(*layout.native, advances, cut) : cut;
        Take(from, end - from, shown, layout.lines[0], WidthOf(advances, request.text.substr(from, shown)));
        from = end;
    }

    // Of the first `cut` units, those of the clusters that start within the width that is enough; all of them when
    // the engine tells no widths.
    int32_t UnitsStartingWithin(const NativeLayout& layout, std::span<const float> advances, int32_t cut) const {
        const DynArray<bool> starts = TextEngineClusterStarts(layout);
        if (std::ssize(advances) < cut || starts.count < cut) return cut;
        int32_t count = 0;
        for (float reached = 0; count < cut && reached <= walk.enoughWidth; ++count) reached += advances[count];
        while (count < cut && !starts[count]) ++count;
        return std::max(count, 1);
    }

    void TakeSettled(const TextLayout& layout, int32_t count, const TextView piece) {
        const DynArray<float> advances = walk.widths ? TextEngineAdvances(*layout.native) : DynArray<float>();
        for (int32_t index = 0; index < count && !stopped; ++index) {
            const TextLine& line = layout.lines[index];
            const TextView units = TextOfLine(piece, line);
            const auto widths = std::span(advances).subspan(std::min(line.start, advances.count));
            Take(from + line.start, line.length, line.length, line, WidthOf(widths, units));
        }
        from += layout.lines[count - 1].start + layout.lines[count - 1].length;
    }

    // The piece of a line that started in an earlier piece: the line ends with the first line of this one.
    void TakeContinued(const TextLayout& layout, const TextView piece) {
        const TextLine& line = layout.lines[0];
        const DynArray<float> advances = TextEngineAdvances(*layout.native);
        const float width = WidthOf(advances, TextOfLine(piece, line));
        if (request.wrap && carriedWidth + width > request.width) return BreakWhereFull(layout, line.length, true);
        Take(*carriedStart, from + line.length - *carriedStart, from + line.length - *carriedStart, line,
             carriedWidth + width);
        carriedStart.reset();
        from += line.length;
    }

    void Run() {
        int32_t size = std::clamp(walk.firstPiece, 1, kMostUnitsPerLayout);
        while (from < Length() && !stopped) {
            const int32_t reached = from, tried = size;
            const int32_t to = PieceEnd(request, from, size);
            const bool isRest = to == Length();
            DynArray<TextSpan> spans;
            TextRequest part = TextPartOf(request, from, to, spans);
            if (carriedStart) part.width = std::max(request.width - carriedWidth, 0.0f);
            const TextLayout layout = TextEngineLayOut(part);
            if (layout.lines.empty()) return;
            // A line that may go on in the next piece is laid out again there.
            const int32_t settled = isRest ? layout.lines.count : layout.lines.count - 1;
            if (carriedStart && settled > 0) {
                TakeContinued(layout, part.text);
            } else if (settled > 0) {
                TakeSettled(layout, settled, part.text);
                size = std::min(size * 2, kMostUnitsPerLayout);
            } else if (size < kMostUnitsPerLayout && (request.wrap || layout.size.width < walk.enoughWidth)) {
                size = std::min(size * 2, kMostUnitsPerLayout);
            } else if (request.wrap) {
                BreakWhereFull(layout, SafeCut(*layout.native, to - from), false);
            } else {
                TakeUnwrapped(layout, SafeCut(*layout.native, to - from));
            }
            // An engine that answers with empty lines or no clusters gets no more of the text.
            if (from == reached && size == tried) return;
        }
    }
};

}  // namespace

TextRequest TextPartOf(const TextRequest& request, int32_t from, int32_t to, DynArray<TextSpan>& spans) {
    TextRequest part = request;
    part.text = request.text.substr(from, to - from);
    ArrayClear(spans);
    for (size_t index = SpanAfter(request.spans, from); index < request.spans.size(); ++index) {
        const TextSpan& span = request.spans[index];
        if (span.start >= to) break;
        TextSpan inPart = span;
        inPart.start = std::max(span.start, from) - from;
        inPart.length = std::min(SpanEnd(span), to) - from - inPart.start;
        ArrayAppend(spans, inPart);
    }
    part.spans = spans;
    return part;
}

int32_t TextSpanCount(const TextRequest& request, int32_t from, int32_t to) {
    const std::span<const TextSpan> after = request.spans.subspan(SpanAfter(request.spans, from));
    return static_cast<int32_t>(std::ranges::lower_bound(after, to, {}, &TextSpan::start) - after.begin());
}

bool TextFitsOneLayout(const TextRequest& request) {
    return std::ssize(request.text) <= kMostUnitsPerLayout && std::ssize(request.spans) <= kMostSpansPerLayout;
}

void TextWalkLines(const TextRequest& request, const LineWalk& walk,
                   const std::function<bool(const PieceLine&)>& take) {
    Walker{request, walk, take}.Run();
}

// The widths of a line that goes on from one piece into the next add up.
float TextWidestLine(const TextRequest& whole) {
    TextRequest request = whole;
    request.wrap = false;
    if (TextFitsOneLayout(request)) return TextEngineLayOut(request).size.width;
    const auto length = static_cast<int32_t>(request.text.size());
    float widest = 0, width = 0, inked = 0;
    for (int32_t from = 0; from < length;) {
        const int32_t to = PieceEnd(request, from, kMostUnitsPerLayout);
        DynArray<TextSpan> spans;
        const TextRequest part = TextPartOf(request, from, to, spans);
        const TextLayout layout = TextEngineLayOut(part);
        if (layout.lines.empty()) return 0;
        const int32_t cut = to == length ? to - from : SafeCut(*layout.native, to - from);
        const DynArray<float> advances = TextEngineAdvances(*layout.native);
        DynArray<bool> ends;
        ArraySetCount(ends, cut + 1);
        for (const TextLine& line : std::span(layout.lines).first(layout.lines.count - 1)) {
            if (line.start + line.length <= cut) ends[line.start + line.length] = true;
        }
        for (int32_t index = 0; index < cut; ++index) {
            width += index < advances.count ? advances[index] : 0;
            if (!IsBlank(part.text[index])) inked = width;
            if (ends[index + 1]) {
                widest = std::max(widest, inked);
                width = inked = 0;
            }
        }
        from += cut;
    }
    return std::max(widest, inked);
}

namespace {

// Narrower than nearly any character, as a share of the font's size: to guess how many units reach a width.
constexpr float kNarrowestAdvance = 0.25f;

// The widths of a line, measured in pieces from its start until they reach `enough`.
TextWidths MeasureLine(const TextRequest& request, int32_t start, int32_t end, float enough) {
    TextWidths line;
    const float narrowest = std::max(request.font.size * kNarrowestAdvance, 0.1f);
    int32_t size =
        enough < kReach ? static_cast<int32_t>(std::min(enough / narrowest + 16, 1e9f)) : kMostUnitsPerLayout;
    float reached = 0;
    bool whole = true;
    for (int32_t from = start; from < end && reached < enough; size = std::min(size * 2, kMostUnitsPerLayout)) {
        const int32_t to = std::min(PieceEnd(request, from, std::clamp(size, 1, kMostUnitsPerLayout)), end);
        DynArray<TextSpan> spans;
        TextWidths piece = TextEngineMeasure(TextPartOf(request, from, to, spans));
        if (piece.advances.count < to - from || piece.clusterStarts.count < to - from) break;
        if (from == start && to == end) return piece;
        const int32_t cut = to == end ? to - from : SafeCut(piece.clusterStarts, to - from);
        for (int32_t index = 0; index < cut; ++index) {
            ArrayAppend(line.advances, piece.advances[index]);
            ArrayAppend(line.clusterStarts, piece.clusterStarts[index]);
            reached += piece.advances[index];
        }
        from += cut;
        whole = from == end;
    }
    if (whole) line.width = WidthOf(line.advances, request.text.substr(start, line.advances.count));
    return line;
}

}  // namespace

LineRun TextRunOfLine(const TextRequest& request, int32_t start, int32_t end, float left, float right) {
    const float share = TextShareLeft(request.horizontal);
    const TextWidths line = MeasureLine(request, start, end, share > 0 ? kReach : right);
    const float shift = (request.width - line.width) * share;
    LineRun run{start, start, shift};
    float x = 0;
    for (int32_t index = 0; index < line.advances.count; x += line.advances[index++]) {
        if (!line.clusterStarts[index]) continue;
        run.to = start + index;
        if (x >= right - shift) return run;
        if (x <= left - shift) run = {start + index, start + index, shift + x};
    }
    run.to = start + line.advances.count;
    return run;
}

}  // namespace velto
