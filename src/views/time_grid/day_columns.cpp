// Days as columns, side by side.
#include <cmath>

#include "render/shapes.h"
#include "views/labels.h"
#include "views/time_grid/backdrop.h"
#include "views/time_grid/columns.h"

namespace velto {
namespace {

// Lays out the displayed days as columns of equal width, shifted by the horizontal scroll, and
// draws those in sight. TimeGridDrawColumns leads the pass: it settles the day width and scroll
// range, fills in the day cells from them, draws each day and finally the separators. The width is
// kept in the area's options, where the layout step reads it, so it has to be computed first. The
// cells belong to the area's layout, and the returned run points into them.
constexpr float kMarkedDayAlpha = 0.5f;

// A day that only touches the content counts as in sight.
DayRun LayOutDays(CalendarArea& area, int32_t dayCount) {
    AreaLayout& layout = area.layout;
    const double width = area.options.dayWidth;
    const double offset = area.scroll.days.value;
    // With days 100 wide, an offset of 100 gives ceil(1) - 1 = 0, so the day that ends at the left
    // edge is included; an offset of 150 gives 1. At offset 0 the result of -1 is clamped to 0.
    const int32_t first = std::clamp(Truncate(std::ceil(offset / width) - 1), 0, dayCount - 1);
    const int32_t last = std::clamp(Truncate((offset + layout.content.width()) / width), first, dayCount - 1);
    // Each edge is computed from its index rather than by adding up widths, so neighbouring cells
    // share exactly the same edge and no rounding error builds up.
    const auto edge = [&](int32_t index) { return ToFloat(layout.content.left + index * width - offset); };
    for (int32_t index = first; index <= last; ++index) {
        DayCell& cell = layout.dayCells[index];
        cell.rect = {layout.area.top, edge(index), edge(index + 1), layout.content.bottom};
        cell.date = DateAddDays(layout.displayed.startDate, index);
        cell.valid = true;
    }
    return DayRun(layout.dayCells).subspan(first, last - first + 1);
}

void DrawDay(CalendarArea& area, DrawContext& context, const DayCell& day) {
    const bool split = area.view.kind == ViewKind::SplitDays;
    // As wide as the content but as high as the day's cell, header included. It keeps a partly
    // scrolled day from drawing over the ruler.
    const RectF inSight = ColumnAcross(area.layout.content, day.rect);
    DrawClipRect(context, inSight);
    for (const TimeHighlight& highlight : area.highlights) {
        // Split days skip the dated highlights here, since a whole-day column is not what their
        // users see.
        if (!split && highlight.date == day.date) TimeHighlightDraw(area, context, highlight, day.rect);
    }
    const MarkedDay* marked = MarkedDayFind(area, day.date);
    if (marked && marked->fill) DrawFillRect(context, day.rect, ColorWithAlpha(*marked->fill, kMarkedDayAlpha));
    if (area.options.showHeader) {
        DrawClipRect(context, ColumnAcross(inSight, TimeGridFirstHeaderRow(area, inSight)));
        ViewDrawDayHeader(area, context, day.date, TimeGridFirstHeaderRow(area, day.rect), marked);
    }
    if (split) TimeGridDrawUserSplit(area, context, day);
}

void DrawSeparators(const CalendarArea& area, DrawContext& context, DayRun days) {
    const AreaLayout& layout = area.layout;
    const float top = area.options.separatorsInHeader ? layout.area.top : layout.content.top;
    DynArray<RectF> lines;
    for (const DayCell& day : days) {
        const float x = day.rect.right;
        // Leaves out the right edge of a day that runs past the content. The rounding tolerates
        // small errors, so the last day's line at the content's edge is kept.
        if (std::round(x) <= std::ceil(layout.content.right)) ArrayAppend(lines, {top, x, x, layout.content.bottom});
    }
    DrawClipRect(context, layout.area);
    DrawLines(context, lines, LinePen(area.look.daySeparator, area.colors.daySeparator));
}

float DayWidth(const CalendarArea& area, int32_t dayCount) {
    const float dayWidth = area.options.dayWidth;
    if (area.options.fixedScale && dayWidth > 0) return dayWidth;
    // Fewer days than the view wants to show share the full width. With a content 700 wide, 5
    // visible days out of 7 are 140 each, which leaves 7 * 140 - 700 = 280 to scroll.
    const int32_t inSight = area.view.visibleDays > 0 ? std::min(area.view.visibleDays, dayCount) : dayCount;
    return area.layout.content.width() / ToFloat(inSight);
}

int32_t ScrollMaximum(const CalendarArea& area, int32_t dayCount, float dayWidth) {
    return std::max(Truncate(ToFloat(dayCount) * dayWidth - area.layout.content.width()), 0);
}

}  // namespace

void TimeGridComputeDayWidth(CalendarArea& area, int32_t dayCount) {
    const float dayWidth = area.options.dayWidth = DayWidth(area, dayCount);
    ScrollOffset& scroll = area.scroll.days;
    scroll.maximum = ScrollMaximum(area, dayCount, dayWidth);
    // A scroll value left from a wider range is pulled back into the new one; views that do not
    // scroll through days are reset to 0.
    scroll.value = ViewScrollsDays(area.view.kind) ? std::clamp(scroll.value, 0, scroll.maximum) : 0;
}

CalDate TimeGridFirstDayInSight(const CalendarArea& area) {
    const CalDate first = LayoutDisplayedRange(area).startDate;
    if (!ViewScrollsDays(area.view.kind) || area.view.dayCount < 1) return first;
    const int32_t dayCount = std::min(area.view.dayCount, kMostDisplayedDays);
    const float dayWidth = DayWidth(area, dayCount);
    // Written as a negation so that a width that is not a number is caught too, before the
    // division.
    if (!(dayWidth > 0)) return first;
    // The stored scroll may be out of date before a pass, so it is clamped here without being
    // changed.
    const int32_t offset = std::clamp(area.scroll.days.value, 0, ScrollMaximum(area, dayCount, dayWidth));
    return DateAddDays(first, std::min(Truncate(offset / double{dayWidth}), dayCount - 1));
}

DayRun TimeGridDrawColumns(CalendarArea& area, DrawContext& context) {
    const int32_t displayedDays = ViewScrollsDays(area.view.kind) ? area.view.dayCount : 1;
    const int32_t dayCount = std::min(displayedDays, area.layout.dayCells.count);
    if (dayCount < 1) return {};
    TimeGridComputeDayWidth(area, dayCount);
    const DayRun days = LayOutDays(area, dayCount);
    for (const DayCell& day : days) DrawDay(area, context, day);
    // After all the days, so that no day's background covers its neighbour's line.
    DrawSeparators(area, context, days);
    return days;
}

}  // namespace velto
