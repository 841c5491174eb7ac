// The header of a day, in the most detailed pattern that fits.
#include "render/shapes.h"
#include "render/text.h"
#include "views/labels.h"

namespace velto {
namespace {

constexpr float kSideMargins = 4;  // both together
constexpr float kTopMargin = 2;

// A pattern is measured on a day of two digits in every month.
constexpr int32_t kSampleDay = 20;
constexpr int32_t kSampleYear = 2000;

int32_t WidestRendering(const CalendarArea& area, const FontSpec& font, TextView pattern) {
    float widest = 0;
    for (int32_t month = 1; month <= kMonthsPerYear; ++month) {
        const UString text = DateFormat(DateMake(kSampleDay, month, kSampleYear), 0, area.texts.names, pattern);
        widest = std::max(widest, FontMeasureText(font, text));
    }
    return Truncate(widest);
}

// The position of the widest candidate that fits, else of the narrowest; the first of equals. 0 for none.
int32_t ViewChooseHeaderFormat(const CalendarArea& area, int32_t width) {
    const DynArray<int32_t>& widths = area.layout.dayHeaderWidths;
    if (widths.empty() || width <= 0) return 0;
    const int32_t* chosen = std::min_element(widths.begin(), widths.end());
    for (const int32_t& candidate : widths) {
        if (candidate <= width && candidate > *chosen) chosen = &candidate;
    }
    return ArrayPositionOf(widths, chosen);
}

UString HeaderText(const CalendarArea& area, CalDate date, int32_t width) {
    const UString* pattern = ArrayAt(area.texts.dayHeaderFormats, ViewChooseHeaderFormat(area, width));
    return pattern ? DateFormat(date, 0, area.texts.names, *pattern) : ViewFormatDay(area, date, FormatSlot::DayHeader);
}

}  // namespace

void ViewMeasureDayHeaderFormats(CalendarArea& area) {
    const FontSpec& font = StyleResolve(area, TextElement::DayHeader);
    ArrayClear(area.layout.dayHeaderWidths);
    for (const UString& pattern : area.texts.dayHeaderFormats) {
        ArrayAppend(area.layout.dayHeaderWidths, WidestRendering(area, font, pattern));
    }
}

void ViewDrawDayHeader(const CalendarArea& area, DrawContext& context, CalDate date, const RectF& rect,
                       const MarkedDay* marked) {
    const float width = rect.width() - kSideMargins;
    if (!(width > 0)) return;
    if (marked && marked->headerFill) DrawFillRect(context, rect, *marked->headerFill);

    RectF box = rect;
    box.top += kTopMargin;
    const Color16 color = marked && marked->headerText ? *marked->headerText : area.colors.labels;
    DrawTextBox(context, HeaderText(area, date, Truncate(width)), box, StyleResolve(area, TextElement::DayHeader),
                color, {.horizontal = HAlign::Center});
}

}  // namespace velto
