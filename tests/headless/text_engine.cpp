// Text of fixed metrics: in every font a character is half the size wide, and a line 1.125 times the size high,
// with its baseline 0.875 times the size below its top.
#include "render/text_engine.h"

#include <algorithm>

#include "tests/headless/machine.h"

namespace velto {

// The width of each unit. Most texts are of units that are all alike, and keep one width for all of them.
struct NativeLayout {
    int32_t count = 0;
    float sameAdvance = 0;
    DynArray<float> advances;  // empty when the units are alike
    DynArray<int32_t> joined;  // the indexes of the units that continue a cluster: the second half of a pair

    float operator[](int32_t index) const { return advances.empty() ? sameAdvance : advances[index]; }
};

namespace {

constexpr float kAdvance = 0.5f;
constexpr float kAscent = 0.875f;
constexpr float kDescent = 0.25f;

bool IsLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The font size of each unit, when spans give them sizes of their own; without them, every unit has the font's.
DynArray<float> SizesOf(const TextRequest& request) {
    DynArray<float> sizes;
    if (request.spans.empty()) return sizes;
    ArraySetCount(sizes, std::ssize(request.text));
    std::ranges::fill(sizes, request.font.size);
    for (const TextSpan& span : request.spans) std::fill_n(sizes.begin() + span.start, span.length, span.size);
    return sizes;
}

float LineSize(const TextRequest& request, const DynArray<float>& sizes, int32_t start, int32_t end) {
    if (sizes.empty() || start == end) return request.font.size;
    return *std::max_element(&sizes[start], sizes.begin() + end);
}

bool IsWithoutWidth(char16_t unit) {
    return IsLineBreak(unit) || IsLowSurrogate(unit);
}

NativeLayout AdvancesOf(const TextRequest& request, const DynArray<float>& sizes) {
    NativeLayout native{.count = static_cast<int32_t>(request.text.size()),
                        .sameAdvance = request.font.size * kAdvance};
    for (int32_t index = 1; index < native.count; ++index) {
        if (IsLowSurrogate(request.text[index])) ArrayAppend(native.joined, index);
    }
    if (sizes.empty() && std::ranges::none_of(request.text, IsWithoutWidth)) return native;
    if (!ArraySetCount(native.advances, native.count)) return {};
    for (int32_t index = 0; index < native.count; ++index) {
        const float size = sizes.empty() ? request.font.size : sizes[index];
        native.advances[index] = IsWithoutWidth(request.text[index]) ? 0 : size * kAdvance;
    }
    return native;
}

// Blanks hang over the edge, and a word that is longer than a line is broken where the line is full.
int32_t EndOfLine(const TextRequest& request, const NativeLayout& native, int32_t start) {
    const TextView text = request.text;
    int32_t afterBlank = start;
    float width = 0;
    for (int32_t index = start; index < native.count; ++index) {
        if (IsLineBreak(text[index])) return index + (text.substr(index, 2) == u"\r\n" ? 2 : 1);
        width += native[index];
        if (text[index] == u' ') {
            afterBlank = index + 1;
        } else if (request.wrap && width > request.width && index > start && native[index] > 0) {
            return afterBlank > start ? afterBlank : index;
        }
    }
    return native.count;
}

void AddLine(TextLayout& layout, const TextRequest& request, const DynArray<float>& sizes, int32_t start, int32_t end) {
    const float size = LineSize(request, sizes, start, end);
    const float top = layout.size.height;
    TextLine line{start, end - start, top, top + size * kAscent, top + size * (kAscent + kDescent)};
    if (request.lineSpacing > 0) {
        line.baseline = top + FontLineHeight(request.font) * kSpacedBaseline;
        line.bottom = top + FontLineHeight(request.font) + request.lineSpacing;
    }
    float width = 0;
    const auto units = static_cast<int32_t>(TextOfLine(request.text, line).size());
    for (int32_t index = start; index < start + units; ++index) width += (*layout.native)[index];
    layout.size = {std::max(layout.size.width, width), line.bottom};
    ArrayAppend(layout.lines, line);
}

}  // namespace

FontMetrics FontComputeMetrics(const FontSpec& font) {
    if (!FontHasSize(font)) return {};
    return {font.size * (kAscent + kDescent), font.size * kAscent, font.size * kDescent, 0};
}

TextLayout TextEngineLayOut(const TextRequest& request) {
    if (!FontHasSize(request.font)) return {};
    ++headless::machine.textLayouts;
    headless::machine.unitsLaidOut += std::ssize(request.text);
    headless::machine.longestLayout = std::max<int64_t>(headless::machine.longestLayout, std::ssize(request.text));
    const DynArray<float> sizes = SizesOf(request);
    TextLayout layout{std::make_shared<NativeLayout>(AdvancesOf(request, sizes))};
    const int32_t count = layout.native->count;
    for (int32_t start = 0, end; start < count; start = end) {
        end = EndOfLine(request, *layout.native, start);
        AddLine(layout, request, sizes, start, end);
    }
    if (request.text.empty() || IsLineBreak(request.text.back())) {
        AddLine(layout, request, sizes, count, count);
    }
    return layout;
}

DynArray<float> TextEngineAdvances(const NativeLayout& layout) {
    if (!layout.advances.empty() || layout.count == 0) return layout.advances;
    DynArray<float> advances;
    if (ArraySetCount(advances, layout.count)) std::ranges::fill(advances, layout.sameAdvance);
    return advances;
}

TextWidths TextEngineMeasure(const TextRequest& request) {
    if (!FontHasSize(request.font)) return {};
    headless::machine.unitsMeasured += std::ssize(request.text);
    headless::machine.longestLayout = std::max<int64_t>(headless::machine.longestLayout, std::ssize(request.text));
    const NativeLayout native = AdvancesOf(request, SizesOf(request));
    TextWidths widths{TextEngineAdvances(native), TextEngineClusterStarts(native)};
    const auto inked = static_cast<int32_t>(request.text.find_last_not_of(u' ') + 1);
    for (int32_t index = 0; index < inked; ++index) widths.width += native[index];
    return widths;
}

DynArray<bool> TextEngineClusterStarts(const NativeLayout& layout) {
    DynArray<bool> starts;
    if (!ArraySetCount(starts, layout.count)) return starts;
    std::ranges::fill(starts, true);
    for (const int32_t index : layout.joined) starts[index] = false;
    return starts;
}

}  // namespace velto
