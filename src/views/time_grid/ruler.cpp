// Drawing the labels of a time ruler.
#include "views/time_grid/ruler.h"

#include "render/shapes.h"
#include "render/text.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

constexpr float kRightMargin = 3;
constexpr float kBaselineDrop = 4;  // below the label's time
constexpr float kBoxHeadroom = 2;
constexpr float kBoxOverhang = 100;  // a long label is cut by the clip, not by its box
constexpr float kLabelReach = 10;    // a baseline this far outside the clip may still show

struct Ruler {
    const CalendarArea& area;
    RectF rect;
    RectF clip;
    const FontSpec& font;
    const FontSpec* digitFont;  // null when the hours have no style of their own
};

void DrawPlainLabel(const Ruler& ruler, DrawContext& context, TextView label, float y) {
    const float middle = y + ToFloat(ruler.area.options.rulerLabelOffset);
    const float half = ruler.font.size / 2;
    const RectF box{middle - half - kBoxHeadroom, ruler.rect.left - kBoxOverhang, ruler.rect.right - kRightMargin,
                    middle + half};
    DrawTextBox(context, label, box, ruler.font, ruler.area.colors.rulerLabels, {.horizontal = HAlign::Right});
}

void DrawLabelWithDigits(const Ruler& ruler, DrawContext& context, int32_t index, float y) {
    const CalendarArea& area = ruler.area;
    const TextView label = area.layout.rulerLabels[index];
    const TextView digits = UStringLeadingDigits(label);
    const float right = ruler.rect.right - kRightMargin;
    const float baseline = y + kBaselineDrop;
    const PointF start{right - area.layout.rulerLabelWidths[index], baseline + ToFloat(area.options.rulerLabelOffset)};
    if (digits.empty()) {
        DrawText(context, label, start, ruler.font, area.colors.rulerLabels);
        return;
    }
    const TextView suffix = label.substr(digits.size());
    DrawText(context, suffix, {right - FontMeasureText(ruler.font, suffix), baseline}, ruler.font, area.colors.labels);
    DrawText(context, digits, start, *ruler.digitFont, area.colors.rulerDigits);
}

// The labels from index `first` to `last`, each `shift` seconds after its own time.
void DrawLabels(const Ruler& ruler, DrawContext& context, int32_t first, int32_t last, int64_t shift) {
    const CalendarArea& area = ruler.area;
    const int64_t interval = int64_t{area.options.rulerMinutes} * kSecondsPerMinute;
    bool pastBottom = false;
    for (int32_t index = first; index <= last && !pastBottom; ++index) {
        float y = TimeGridYOfTime(area, Saturate<int32_t>(index * interval + shift));
        pastBottom = y + kBaselineDrop > ruler.rect.bottom;
        if (pastBottom && index == area.layout.rulerLabels.count - 1) y -= FontLineHeight(ruler.font) / 2;

        const float baseline = y + kBaselineDrop;
        if (baseline < ruler.clip.top - kLabelReach || baseline > ruler.clip.bottom + kLabelReach) continue;
        if (ruler.digitFont) {
            DrawLabelWithDigits(ruler, context, index, y);
        } else {
            DrawPlainLabel(ruler, context, area.layout.rulerLabels[index], y);
        }
    }
}

}  // namespace

void TimeGridDrawRuler(const CalendarArea& area, DrawContext& context, const RectF& rect, int32_t zoneOffset) {
    const RectF clip{std::max(rect.top, area.layout.header.bottom), rect.left, rect.right - 1, rect.bottom};
    if (clip.empty()) return;
    DrawClipRect(context, clip);
    DrawFillRect(context, clip, kWhite);

    const Ruler ruler{
        area, rect, clip, StyleResolve(area, TextElement::RulerLabels),
        StyleFind(area, area.styles.rulerDigits) ? &StyleResolve(area, TextElement::RulerDigits) : nullptr};
    const int32_t last = area.layout.rulerLabels.count - 1;
    DrawLabels(ruler, context, 0, last, -int64_t{zoneOffset});

    // A shifted ruler leaves a gap at one end, which the labels of the neighbouring day fill.
    const int64_t length = int64_t{last} * area.options.rulerMinutes * kSecondsPerMinute;
    if (zoneOffset < 0) DrawLabels(ruler, context, 1, last - 1, -length - zoneOffset);
    if (zoneOffset > 0) DrawLabels(ruler, context, 1, last, length - zoneOffset);
}

}  // namespace velto
