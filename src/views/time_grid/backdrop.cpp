// The backgrounds, highlights and lines that all time grids share.
#include "views/time_grid/backdrop.h"

#include "render/shapes.h"
#include "views/labels.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// Paints what lies behind and around the columns of a time grid, and gives the column code helpers
// for highlights, user colours and header rows. The background and line functions set their own
// clip, while the highlight and user functions draw under the one that the caller has set. The
// area is only read: rectangles come from its layout, and times become heights through
// TimeGridYOfTime. The background fills the whole content, so it has to be drawn before anything
// that should show on top of it.
constexpr float kCornerTitleMargin = 2;

void DrawCornerTitle(const CalendarArea& area, DrawContext& context) {
    const AreaLayout& layout = area.layout;
    const RectF box{layout.area.top + kCornerTitleMargin, layout.area.left, layout.content.left, layout.area.bottom};
    DrawTextBox(context, ViewFormatDate(area, layout.displayed.startDate, FormatSlot::Corner), box,
                StyleResolve(area, TextElement::Labels), area.colors.labels,
                {.horizontal = HAlign::Center, .wrap = true, .clipToBox = true});
}

void DrawBorders(const CalendarArea& area, DrawContext& context) {
    const AreaLayout& layout = area.layout;
    const RectF& content = layout.content;
    const Pen pen{area.colors.separator};
    DrawClipRect(context, layout.area);
    // Without a splitter a plain line marks the top of the content; otherwise the splitter, filled
    // in the same colour, is that border.
    if (layout.allDaySplitter.empty()) {
        DrawLine(context, {content.left, content.top}, {content.right, content.top}, pen);
    } else {
        DrawFillRect(context, layout.allDaySplitter, pen.color);
    }
    DrawLine(context, {content.left, layout.area.top}, {content.left, layout.area.bottom}, pen);
}

void DrawGridLines(const CalendarArea& area, DrawContext& context, int32_t interval, const Pen& pen) {
    const RectF& content = area.layout.content;
    DynArray<RectF> lines;
    // Starts one interval down, so the day's first minute gets no line. An interval of 30 tries
    // 30, 60 and so on up to 1440, which makes 48 lines. The interval must be above zero for the
    // loop to advance.
    for (int32_t minute = interval; minute <= kMinutesPerDay; minute += interval) {
        const float y = TimeGridYOfTime(area, minute * kSecondsPerMinute);
        // Later minutes lie lower, so the first line past the bottom ends the search. The pen's
        // width is allowed for at both ends, because a line just outside the content can still
        // show its edge.
        if (y > content.bottom + pen.width) break;
        if (y >= content.top - pen.width) ArrayAppend(lines, {y, content.left, content.right, y});
    }
    DrawLines(context, lines, pen, Edges::Antialiased);
}

}  // namespace

void TimeGridDrawBackground(const CalendarArea& area, DrawContext& context) {
    DrawClipRect(context, area.layout.area);
    DrawFillRect(context, area.layout.content, area.colors.background);
    for (const TimeHighlight& highlight : area.highlights) {
        // A highlight with a date belongs to one day's column, so only those without a date are
        // drawn here, across the full width.
        if (!DateIsSet(highlight.date)) TimeHighlightDraw(area, context, highlight, area.layout.content);
    }
    if (area.options.showHeader) DrawCornerTitle(area, context);
}

void TimeGridDrawLines(const CalendarArea& area, DrawContext& context) {
    DrawBorders(area, context);
    DrawClipRect(context, area.layout.content);
    // The minor lines go first, so that a major line at the same time covers the minor one.
    DrawGridLines(area, context, area.options.minorGridMinutes, LinePen(area.look.minorGrid, area.colors.minorGrid));
    DrawGridLines(area, context, area.options.majorGridMinutes, LinePen(area.look.majorGrid, area.colors.majorGrid));
}

RectF TimeHighlightFill(const CalendarArea& area, DrawContext& context, const TimeHighlight& highlight,
                        const RectF& column) {
    const RectF hours{TimeGridYOfTime(area, highlight.start), column.left, column.right,
                      TimeGridYOfTime(area, highlight.end)};
    // Cutting the band to the content also places the text: TimeHighlightDraw lays it out in the
    // returned band, so it stays in view when the highlight starts above the visible hours.
    const RectF band = RectIntersect(hours, area.layout.content);
    DrawFillRect(context, band, highlight.fill.value_or(area.colors.highlight));
    return band;
}

void TimeHighlightDraw(const CalendarArea& area, DrawContext& context, const TimeHighlight& highlight,
                       const RectF& column) {
    const RectF band = TimeHighlightFill(area, context, highlight, column);
    DrawTextBox(context, highlight.text, band, StyleResolve(area, TextElement::HighlightText, highlight.styleId),
                highlight.textColor, {.wrap = true, .clipToBox = true});
}

void UserFillBackground(const CalendarArea& area, DrawContext& context, const AreaUser& user, const RectF& column,
                        float headerTop) {
    const AreaLayout& layout = area.layout;
    if (user.background) {
        // The content and the all-day band are filled separately, which leaves whatever lies
        // between them untouched.
        DrawFillRect(context, ColumnAcross(column, layout.content), *user.background);
        DrawFillRect(context, ColumnAcross(column, layout.allDayBand), *user.background);
    }
    if (user.headerFill && area.options.showHeader) {
        DrawFillRect(context, {headerTop, column.left, column.right, layout.header.bottom}, *user.headerFill);
    }
}

void UserDrawHeaderText(const CalendarArea& area, DrawContext& context, const AreaUser& user, TextView text,
                        const RectF& box) {
    DrawTextBox(context, text, box, StyleResolve(area, TextElement::UserHeader, user.styleId), user.nameColor,
                {.horizontal = HAlign::Center, .clipToBox = area.view.kind == ViewKind::SplitDays});
}

RectF TimeGridFirstHeaderRow(const CalendarArea& area, const RectF& column) {
    const float top = area.layout.header.top;
    return {top, column.left, column.right, top + ToFloat(area.options.firstHeaderHeight)};
}

RectF TimeGridSecondHeaderRow(const CalendarArea& area, const RectF& column) {
    // The second row hangs from the first. With the header's top at 0 and heights of 20 and 18, it
    // reaches from 20 to 38.
    const float top = TimeGridFirstHeaderRow(area, column).bottom;
    return {top, column.left, column.right, top + ToFloat(area.options.secondHeaderHeight)};
}

}  // namespace velto
