// What text needs of the system: breaking it into lines and measuring them. Implemented in direct2d/,
// as is FontComputeMetrics.
#pragma once

#include <memory>
#include <span>

#include "render/text.h"

namespace velto {

// A stretch of a text in a look of its own.
struct TextSpan {
    int32_t start = 0;  // an index
    int32_t length = 0;
    TextView family;
    float size = 0;
    int16_t flags = kFontPlain;
    Color16 color;
};

struct TextRequest {
    TextView text;
    const FontSpec& font;
    float width = 0;  // to align in, and to wrap at
    bool wrap = false;
    HAlign horizontal = HAlign::Left;
    float lineSpacing = 0;
    std::span<const TextSpan> spans{};  // none, or in order and covering the text
};

struct TextLine {
    int32_t start = 0;   // an index
    int32_t length = 0;  // with the blanks and the line break that end it
    float top = 0;       // from the top of the text
    float baseline = 0;
    float bottom = 0;
};

struct NativeLayout;

struct TextLayout {
    std::shared_ptr<NativeLayout> native;
    DynArray<TextLine> lines;
    TextSize size;
};

// Where the baseline lies in a line that has extra spacing, as a share of the font's line height.
constexpr float kSpacedBaseline = 0.8f;

// Without lines when the font cannot be made. The request's numbers are finite and not negative.
TextLayout TextEngineLayOut(const TextRequest& request);

// The width of each unit of the text. Units that are drawn as one give their whole width to the first.
DynArray<float> TextEngineAdvances(const NativeLayout& layout);

// Whether each unit of the text begins one of the clusters that are drawn as one. A text may be cut only there.
DynArray<bool> TextEngineClusterStarts(const NativeLayout& layout);

// A text on one line, as laying it out gives it, for placing it and not drawing it.
struct TextWidths {
    DynArray<float> advances;      // as TextEngineAdvances gives them
    DynArray<bool> clusterStarts;  // as TextEngineClusterStarts gives them
    float width = 0;               // of the whole line, without its trailing blanks
};

// Empty when the font cannot be made. The request's text holds no line break, and its wrapping is not looked at.
TextWidths TextEngineMeasure(const TextRequest& request);

// How much of the room that a line leaves lies to its left.
constexpr float TextShareLeft(HAlign horizontal) {
    return horizontal == HAlign::Center ? 0.5f : horizontal == HAlign::Right ? 1.0f : 0.0f;
}

// The line without the blanks and the line break that end it.
inline TextView TextOfLine(TextView text, const TextLine& line) {
    const TextView whole = text.substr(line.start, line.length);
    return whole.substr(0, whole.find_last_not_of(u" \r\n") + 1);
}

}  // namespace velto
