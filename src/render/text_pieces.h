// Laying out a text of any length in pieces that the system's text engine takes safely and quickly.
#pragma once

#include <functional>

#include "render/limits.h"
#include "render/text_engine.h"

namespace velto {

// No layout holds more units, nor more spans. One layout of some 65,000 units ends the process under some versions
// of the system, and the time to lay out grows with the square of the spans.
constexpr int32_t kMostUnitsPerLayout = 8192;
constexpr int32_t kMostSpansPerLayout = 256;
// The lines of a long text are drawn in groups of this many, each from its first line, whatever part of the text
// shows: far down a long text the tops of lines are exact only to a fraction of a pixel, and a line placed from
// another first line could land on another row of pixels.
constexpr size_t kLinesPerGroup = 16;

// A line of a long text. Its units and top count from the start of the whole text.
struct PieceLine {
    TextLine line;
    int32_t laidOut = 0;  // the units from its start that were laid out: all, but for a line that does not wrap
                          // and goes on past what could be shown
    float width = 0;      // of the units laid out, without the blanks that end them; see LineWalk
};

// The units from..to of a request's text, with the spans over them. `spans` holds them, and must outlive the result.
TextRequest TextPartOf(const TextRequest& request, int32_t from, int32_t to, DynArray<TextSpan>& spans);

// Of the spans of a request, those over any of the units from..to.
int32_t TextSpanCount(const TextRequest& request, int32_t from, int32_t to);

// Whether the text and its spans fit into one layout.
bool TextFitsOneLayout(const TextRequest& request);

struct LineWalk {
    int32_t firstPiece = kMostUnitsPerLayout;  // the units to try first; more are laid out while lines are wanted
    // A line without wrapping is laid out no further than this width from its start, when it is wider.
    float enoughWidth = kReach;
    bool widths = false;  // without it, a line's width may be left 0 where it takes more to find
};

// Hands each line of the text to `take`, in order and as one layout of the whole text would break it, until `take`
// answers false. A line that is longer than a piece is broken where it is full, between clusters, as a word that
// is longer than the line; without wrapping it ends at its line break. Nothing for a font that cannot be made.
void TextWalkLines(const TextRequest& request, const LineWalk& walk, const std::function<bool(const PieceLine&)>& take);

// The widest line, without its trailing blanks, with no wrapping.
float TextWidestLine(const TextRequest& request);

// Units of a line without wrapping, and where the first of them stands from the left of its box.
struct LineRun {
    int32_t from = 0;  // an index of the text
    int32_t to = 0;
    float left = 0;
};

// Of the line start..end of a text without wrapping, placed by its alignment in a box as wide as the request, the
// clusters that reach between two distances from the box's left edge. A line that is not aligned to the left is
// measured whole, since where it stands depends on its width; one that is, only as far as `right`. `end` stands
// before the line's break.
LineRun TextRunOfLine(const TextRequest& request, int32_t start, int32_t end, float left, float right);

}  // namespace velto
