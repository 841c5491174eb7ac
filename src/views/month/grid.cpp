// The title, weekday names, cells and lines of the month grid.
#include "render/shapes.h"
#include "views/labels.h"
#include "views/month/parts.h"

namespace velto {
namespace {

// Gives the month's day cells their rectangles and dates, draws the grid from them, and returns
// the weeks as runs of cells, in which MonthViewDrawBar can then find days and take lanes. The
// header is measured first because it moves layout.content.top, which the cells and weekday names
// are placed by. The runs point into layout.dayCells, so they hold only as long as that array
// stays where it is. Without room for content, or without one full week of cells, no weeks are
// returned.
constexpr float kWeekdayBandHeight = 16;
constexpr float kWeekdayRowHeight = 15;  // above the content
constexpr float kGapBelowTitle = 2;
constexpr float kGapBelowHeader = 1;
constexpr float kCellTextMargin = 2;

constexpr float kLeastStripText = 10;
constexpr float kStripPadding = 2;
constexpr float kTallestStrip = 20;
constexpr Color16 kStripTopColor = ColorFromRgb(0x80B9F1);
constexpr Color16 kStripBottomColor = ColorFromRgb(0x0072E2);

void DrawLabel(const CalendarArea& area, DrawContext& context, TextView text, const RectF& box, HAlign align,
               Color16 color) {
    DrawTextBox(context, text, box, StyleResolve(area, TextElement::Labels), color, {.horizontal = align});
}

void LayOutHeader(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    const float title =
        area.options.showMonthTitle ? FontLineHeight(StyleResolve(area, TextElement::MonthTitle)) + kGapBelowTitle : 0;
    // Replaces the fixed header height that LayoutArea assumed. A title line of 24 gives 24 + 2 +
    // 16 = 42, and the content starts at 43; its other edges stay as LayoutArea cut them.
    layout.header = layout.area;
    layout.header.bottom = layout.header.top + title + kWeekdayBandHeight;
    layout.content.top = layout.header.bottom + kGapBelowHeader;
}

// A week has seven cells even when fewer days are shown.
MonthWeeks LayOutCells(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    const int32_t rows = layout.dayCells.count / kDaysPerWeek;
    const int32_t shownDays = area.view.monthDaysPerWeek;
    const float width = area.options.dayWidth = layout.content.width() / ToFloat(shownDays);
    // With no rows there are no cells to place, but the division still needs at least 1.
    const float height = layout.content.height() / ToFloat(std::max(rows, 1));
    MonthWeeks weeks;
    for (int32_t index = 0; index < rows * kDaysPerWeek; ++index) {
        const int32_t column = index % kDaysPerWeek;
        const float top = layout.content.top + ToFloat(index / kDaysPerWeek) * height;
        const float left = layout.content.left + ToFloat(column) * width;
        DayCell& cell = layout.dayCells[index];
        cell.rect = {top, left, left + width, top + height};
        // With five days shown, columns 5 and 6 lie right of the content, are not valid and get no
        // new date. The index still counts them, so the second week starts at index 7, seven days
        // after the first.
        cell.valid = column < shownDays;
        if (cell.valid) cell.date = DateAddDays(layout.displayed.startDate, index);
        if (column == 0) ArrayAppend(weeks, DayRun(&cell, shownDays));
    }
    return weeks;
}

void DrawTitle(const CalendarArea& area, DrawContext& context) {
    UString title = area.texts.monthTitle;
    if (title.empty()) {
        title = UStringListGet(area.texts.names.months, area.view.baseDate.month);
        UStringAppendChar(title, u' ');
        UStringAppendInt(title, area.view.baseDate.year);
    }
    RectF box = area.layout.area;
    box.bottom = area.layout.content.top;
    DrawTextBox(context, title, box, StyleResolve(area, TextElement::MonthTitle), area.colors.labels,
                {.horizontal = HAlign::Center});
}

void DrawWeekdayNames(const CalendarArea& area, DrawContext& context, DayRun week) {
    // The names run from Monday as 1 to Sunday as 7, so a week that starts on Sunday begins with 7
    // and wraps to 1 for its second day.
    int32_t weekday = area.view.weekStartsMonday ? 1 : kDaysPerWeek;
    for (const DayCell& day : week) {
        const RectF box{area.layout.content.top - kWeekdayRowHeight, day.rect.left, day.rect.right,
                        area.layout.header.bottom};
        DrawLabel(area, context, UStringListGet(area.texts.names.weekdays, weekday), box, HAlign::Center,
                  area.colors.labels);
        weekday = weekday % kDaysPerWeek + 1;
    }
}

// A week is numbered by its Monday.
void DrawWeekNumber(const CalendarArea& area, DrawContext& context, const DayCell& first) {
    const AreaLayout& layout = area.layout;
    // In a week that starts on Sunday, Monday is the day after the first cell.
    const CalDate monday = area.view.weekStartsMonday ? first.date : DateNextDay(first.date);
    DrawLabel(area, context, ViewFormatDate(area, monday, FormatSlot::MonthGridWeek),
              {first.rect.top, layout.area.left, layout.content.left, first.rect.bottom}, HAlign::Center,
              area.colors.labels);
}

void DrawDayStrip(const CalendarArea& area, DrawContext& context, TextView text, RectF strip) {
    const float textHeight = std::max(FontLineHeight(StyleResolve(area, TextElement::Labels)), kLeastStripText);
    // A text height of 14 gives a strip of 16, one of 6 counts as 10 and gives 12, and one of 30
    // is held to 20.
    strip.bottom = strip.top + std::min(textHeight + kStripPadding, kTallestStrip);
    const GradientSpec gradient{.start = {strip.left, strip.top},
                                .end = {strip.left, strip.bottom},
                                .mode = GradientMode::Absolute,
                                .stops = {{0, kStripTopColor}, {1, kStripBottomColor}}};
    DrawRect(context, strip, {.fill = kStripBottomColor, .gradient = &gradient, .edges = Edges::Aliased});
    strip.left += kCellTextMargin;
    DrawLabel(area, context, text, strip, HAlign::Left, kWhite);
}

Color16 DayColor(const CalendarArea& area, CalDate date) {
    // Days of the neighbouring months are drawn in the grid's colour only while monthWeekRows is
    // 0; otherwise the days all get the label colour.
    const bool otherMonth = area.view.monthWeekRows == 0 && date.month != area.view.baseDate.month;
    return otherMonth ? area.colors.majorGrid : area.colors.labels;
}

void DrawDay(const CalendarArea& area, DrawContext& context, const DayCell& day) {
    DrawClipRect(context, day.rect);
    const MarkedDay* marked = MarkedDayFind(area, day.date);
    if (marked && marked->fill) DrawFillRect(context, day.rect, *marked->fill);
    const bool hasStrip = marked && !marked->text.empty();
    if (hasStrip) DrawDayStrip(area, context, marked->text, day.rect);

    const Color16 color = hasStrip ? kWhite : DayColor(area, day.date);
    const RectF box{day.rect.top, day.rect.left + kCellTextMargin, day.rect.right - kCellTextMargin, day.rect.bottom};
    DrawLabel(area, context, IntToText(day.date.day), box, HAlign::Right, color);
    // The first and last day of a month also name it, at the left. A strip has its own text in
    // that place, so the name is left out there.
    if (!hasStrip && (day.date.day == 1 || DateIsMonthEnd(day.date))) {
        DrawLabel(area, context, UStringListGet(area.texts.names.months, day.date.month), box, HAlign::Left, color);
    }
}

void DrawGridLines(const CalendarArea& area, DrawContext& context, const MonthWeeks& weeks) {
    const RectF& content = area.layout.content;
    const float top = content.top - kWeekdayRowHeight;
    DynArray<RectF> lines;
    const auto vertical = [&](float x) { ArrayAppend(lines, {top, x, x, content.bottom}); };
    const auto horizontal = [&](float y) { ArrayAppend(lines, {y, content.left, content.right, y}); };
    // At most six right edges: a full week gets no line at the content's right edge, while five
    // shown days get one after the fifth too. It reads the first week, so there must be one.
    for (const DayCell& day : weeks[0].first(std::min<size_t>(weeks[0].size(), kDaysPerWeek - 1))) {
        vertical(day.rect.right);
    }
    for (const DayRun week : weeks) horizontal(week.front().rect.top);
    if (area.options.showWeekColumn) vertical(content.left);
    horizontal(top);
    // The clip is still that of the last day drawn, which would cut off nearly all lines.
    DrawClipRect(context, area.layout.area);
    DrawLines(context, lines, {area.colors.majorGrid}, Edges::Antialiased);
}

}  // namespace

MonthWeeks MonthViewDrawGrid(CalendarArea& area, DrawContext& context) {
    LayOutHeader(area);
    DrawClipRect(context, area.layout.area);
    if (area.options.showMonthTitle) DrawTitle(area, context);
    // Checked after the title is drawn, so an area too low for any cells still shows its title.
    if (area.layout.content.empty()) return {};
    DrawFillRect(context, area.layout.content, area.colors.background);

    MonthWeeks weeks = LayOutCells(area);
    if (weeks.empty()) return {};
    DrawWeekdayNames(area, context, weeks[0]);
    if (area.options.showWeekColumn) {
        for (const DayRun week : weeks) DrawWeekNumber(area, context, week.front());
    }
    for (const DayRun week : weeks) {
        for (const DayCell& day : week) DrawDay(area, context, day);
    }
    // Comes after the days, whose fills and strips would otherwise cover the lines.
    DrawGridLines(area, context, weeks);
    return weeks;
}

}  // namespace velto
