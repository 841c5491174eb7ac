// The header rows of years, quarters, months and weeks.
#include "render/shapes.h"
#include "views/labels.h"
#include "views/timeline/axis.h"
#include "views/timeline/scale_rows.h"

namespace velto {
namespace {

// Draws a header row of calendar periods by walking the days in sight. TimelineDrawPeriodRow asks
// PeriodAround for the period that holds the current day, turns its bounds into a cell, draws the
// start lines and the label, and goes on at the next period. Days are counted from
// area.view.baseDate, so a calendar day number must lose that of the base date before it becomes
// an x.
constexpr int32_t kMonthsPerQuarter = 3;

struct Period {
    CalDate first;
    CalDate next;  // the first day of the following period
    FormatSlot format;
};

Period PeriodOfMonths(CalDate first, int32_t months, FormatSlot format) {
    return {first, DateAddMonths(first, months), format};
}

// The period may begin before the date: 14 May 2025 gives 1 April to 1 July as a quarter, and
// Monday 12 May to 19 May as a week. The two quarter units differ only in the format of their
// label.
Period PeriodAround(CalDate date, ScaleUnit unit) {
    switch (unit) {
        case ScaleUnit::Year:
            return PeriodOfMonths(DateMake(1, 1, date.year), kMonthsPerYear, FormatSlot::ScaleYear);
        case ScaleUnit::QuarterInYear:
            return PeriodOfMonths(DateSetQuarterStart(date), kMonthsPerQuarter, FormatSlot::ScaleQuarterInYear);
        case ScaleUnit::Quarter:
            return PeriodOfMonths(DateSetQuarterStart(date), kMonthsPerQuarter, FormatSlot::ScaleQuarter);
        case ScaleUnit::Month:
            return PeriodOfMonths(DateSetMonthStart(date), 1, FormatSlot::ScaleMonth);
        case ScaleUnit::Week:
            break;
    }
    // The labels are ISO weeks, which start on Monday whatever the area's weeks do.
    const CalDate monday = DateSetWeekStart(date, true);
    return {monday, DateAddDays(monday, kDaysPerWeek), FormatSlot::ScaleWeek};
}

void DrawLabel(const CalendarArea& area, DrawContext& context, const Period& period, const RectF& cell) {
    const FontSpec& font = StyleResolve(area, TextElement::Labels);
    // With a line height of 14, a cell 28 pixels high may wrap its label and one of 27 may not.
    const bool hasRoomToWrap = cell.height() >= 2 * FontLineHeight(font);
    // Centred in the part of the cell inside the clip, so a period that is cut off at the edge
    // still shows its label.
    DrawTextBox(context, ViewFormatDate(area, period.first, period.format),
                RectIntersect(cell, TimelineScaleClip(area)), font, area.colors.labels,
                {.horizontal = HAlign::Center, .wrap = hasRoomToWrap, .clipToBox = true});
}

void DrawStartLines(const CalendarArea& area, DrawContext& context, const RectF& cell, ScaleUnit unit,
                    ScaleLines lines) {
    const AreaLayout& layout = area.layout;
    const auto line = [&](float top, float bottom) {
        DrawLine(context, {cell.left, top}, {cell.left, bottom}, {area.colors.separator});
    };
    // Only the left edge is drawn; the start of the following period closes the cell on the right.
    if (area.options.showHeader) line(cell.top, cell.bottom);
    if (lines == ScaleLines::ThroughContent) line(layout.content.top, layout.inner.bottom);
    if (unit == ScaleUnit::Week) line(layout.header.bottom - kScaleLineHeight, layout.header.bottom - 1);
}

}  // namespace

void TimelineDrawPeriodRow(const CalendarArea& area, DrawContext& context, ScaleUnit unit, ScaleRow row,
                           ScaleLines lines) {
    const int32_t baseDay = DateToDayNumber(area.view.baseDate);
    const TimelineDays days = TimelineDaysInSight(area);
    // The step is taken inside the body, before the continue, so a skipped cell cannot stall the
    // loop.
    for (int32_t day = days.first; day < days.end;) {
        const Period period = PeriodAround(TimelineDate(area, day), unit);
        // At the end of the calendar there is no following period.
        day = std::max(DateToDayNumber(period.next) - baseDay, day + 1);
        // The day already stands at the following period here, which makes it the right edge. The
        // left edge may lie before the first day in sight.
        const RectF cell{row.top, TimelineXOfDay(area, DateToDayNumber(period.first) - baseDay),
                         TimelineXOfDay(area, day), row.bottom};
        if (cell.width() <= 0) continue;
        // A period that began left of the content gets its label but no line.
        if (cell.left >= area.layout.content.left) DrawStartLines(area, context, cell, unit, lines);
        if (area.options.showHeader) DrawLabel(area, context, period, cell);
    }
}

}  // namespace velto
