// Drawing and measuring text, alike for every kind of target.
#pragma once

#include <optional>
#include <span>

#include "render/draw_context.h"
#include "render/limits.h"
#include "render/styled_text.h"

namespace velto {

// Any other value aligns left, or to the top.
enum class HAlign : int32_t { Default = 1, Left = 2, Center = 3, Right = 4, Justified = 5 };
enum class VAlign : int32_t { Top = 1, Center = 2, Bottom = 3 };

struct TextOptions {
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool wrap = false;       // without it only line breaks start a line
    float lineSpacing = 0;   // pixels added to the font's line height, when above 0
    bool clipToBox = false;  // also cut at the bottom of the box, where a top-aligned text may run one line over
    bool fullQuality = true;
    std::span<const StyleRun> runs{};
    int32_t runShift = 0;  // the characters that stand before the part of the text that the runs count
    bool ellipsis = true;  // ends a plain, unwrapped line that is too long; without it the line is cut off
};

struct TextSize {
    float width = 0;  // without trailing blanks
    float height = 0;
};

// Draws nothing for an empty text or box.
void DrawTextBox(DrawContext& context, TextView text, const RectF& box, const FontSpec& font, Color16 color,
                 const TextOptions& options = {});

// One line that starts at a point of its baseline.
void DrawText(DrawContext& context, TextView text, PointF baseline, const FontSpec& font, Color16 color);

// Of the whole text, however long. Wraps when given a width. Zero for an empty text, or a font that cannot be made.
// A long text is measured no further down than `enoughHeight`: one that is higher may measure only that high.
TextSize TextMeasure(TextView text, const FontSpec& font, std::optional<float> wrapWidth = std::nullopt,
                     float enoughHeight = kReach);

// With only its line breaks starting a line.
inline float FontMeasureText(const FontSpec& font, TextView text) {
    return TextMeasure(text, font).width;
}

// The lines of the whole text at a width, without their trailing blanks and line breaks.
UStringList TextWrapLines(TextView text, const FontSpec& font, float width);

}  // namespace velto
