// Formatting and measuring the labels of the time ruler.
#include "views/ruler_labels.h"

#include "views/labels.h"

namespace velto {
namespace {

// The label at the end of the day reads like the one at its start.
UString LabelAt(const CalendarArea& area, int32_t minutes) {
    const int32_t seconds =
        Saturate<int32_t>(int64_t{minutes % kMinutesPerDay} * kSecondsPerMinute + area.options.rulerTimeOffset);
    const bool betweenHours = area.options.rulerMinuteFormat && seconds % kSecondsPerHour != 0;
    return ViewFormatTimeOfDay(area, seconds, betweenHours ? FormatSlot::RulerMinutes : FormatSlot::Ruler);
}

// The leading digits may have a style of their own.
float LabelWidth(const CalendarArea& area, TextView label) {
    const TextView digits = StyleFind(area, area.styles.rulerDigits) ? UStringLeadingDigits(label) : TextView();
    return FontMeasureText(StyleResolve(area, TextElement::RulerDigits), digits) +
           FontMeasureText(StyleResolve(area, TextElement::RulerLabels), label.substr(digits.size()));
}

}  // namespace

float TimeGridLayoutRulerLabels(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    ArrayClear(layout.rulerLabels);
    ArrayClear(layout.rulerLabelWidths);
    const UString title = ViewFormatDate(area, LayoutDisplayedRange(area).startDate, FormatSlot::Corner);
    float widest = FontMeasureText(StyleResolve(area, TextElement::Labels), title);
    for (int32_t minutes = 0; minutes <= kMinutesPerDay; minutes += area.options.rulerMinutes) {
        UString label = LabelAt(area, minutes);
        const float width = LabelWidth(area, label);
        widest = std::max(widest, width);
        ArrayAppend(layout.rulerLabels, std::move(label));
        ArrayAppend(layout.rulerLabelWidths, width);
    }
    return widest;
}

}  // namespace velto
