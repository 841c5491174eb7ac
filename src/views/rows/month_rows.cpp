// Month rows: the grid of days, its fills, and the bars.
#include "views/rows/month_rows.h"

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/lanes.h"
#include "views/rows/date_rows.h"
#include "views/rows/row_list.h"
#include "views/rows/side_table.h"
#include "views/shown.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

constexpr int32_t kDayColumns = 31;
constexpr float kDayNumberInset = 2;

int32_t MonthNumber(CalDate date) {
    // December 2024 gives 24300 and January 2025 gives 24301, so rows run on across the turn of
    // the year.
    return date.year * kMonthsPerYear + date.month;
}

int32_t LaneInMonth(const Appointment& appt, CalDate) {
    // The date is ignored: an appointment keeps one lane in all its months, so its parts sit at
    // the same height in each row.
    return ApptFirstLane(appt);
}

constexpr DateRowUnit kMonths{MonthNumber, DateAddMonths, LaneInMonth, true};

int32_t DaysOf(const TaskRow& row) {
    return DateDaysInMonth(row.date.month, row.date.year);
}

// Days count from 1.
float DayLeft(const CalendarArea& area, int32_t day) {
    const RectF& content = area.layout.content;
    // A day is a 31st of the width in every month, so equal days line up below each other. With a
    // width of 620, day 3 starts 40 pixels from the left. Day 32 is allowed and gives the right
    // edge, which DayColumns relies on.
    return content.left + ToFloat(day - 1) * content.width() / kDayColumns;
}

RectF DayColumns(const CalendarArea& area, const RectF& strip, int32_t firstDay, int32_t lastDay) {
    return {strip.top, DayLeft(area, firstDay), DayLeft(area, lastDay + 1), strip.bottom};
}

void FillHighlight(const CalendarArea& area, DrawContext& context, const TimeHighlight& highlight, const RectF& day) {
    // Turns seconds since midnight into an x within the day's cell, using the scale that
    // MonthRowsDrawView sets.
    const auto x = [&](double seconds) { return ToFloat(day.left + seconds / area.options.secondsPerPixel); };
    DrawFillRect(context, {day.top + 1, x(highlight.start), x(highlight.end), day.bottom},
                 highlight.fill.value_or(area.colors.highlight));
}

void FillRow(const CalendarArea& area, DrawContext& context, const TaskRow& row) {
    const int32_t days = DaysOf(row);
    for (int32_t day = 1; day <= days; ++day) {
        const CalDate date = DateMake(day, row.date.month, row.date.year);
        const RectF cell = DayColumns(area, row.rect, day, day);
        const MarkedDay* marked = MarkedDayFind(area, date);
        if (marked && marked->fill) DrawFillRect(context, cell, *marked->fill);
        // Highlights go over the fill of a marked day, and a later highlight over an earlier one.
        for (const TimeHighlight& highlight : area.highlights) {
            if (TimeHighlightAppliesOn(highlight, date)) FillHighlight(area, context, highlight, cell);
        }
    }
    // Columns for days that the month does not have are blocked out: for a month of 28 days these
    // are 29 to 31.
    if (days < kDayColumns) {
        DrawFillRect(context, DayColumns(area, row.rect, days + 1, kDayColumns), area.colors.daySeparator);
    }
}

Pen GridPen(const CalendarArea& area) {
    return LinePen(area.look.daySeparator, area.colors.daySeparator);
}

void DrawGrid(const CalendarArea& area, DrawContext& context) {
    const RectF body = RowsBodyRect(area);
    DynArray<RectF> lines;
    DrawClipRect(context, area.layout.content);
    for (const TaskRow& row : RowsInSight(area)) {
        FillRow(area, context, row);
        const float y = row.rect.bottom;
        // A row that is cut off by the body has its lower edge outside and adds no line.
        if (body.top <= y && y <= body.bottom) ArrayAppend(lines, {y, body.left, body.right, y});
    }
    // Starts at 2 because a line stands at the left edge of its day, and day 1 begins at the edge
    // of the grid.
    for (int32_t day = 2; day <= kDayColumns; ++day) {
        const float x = DayLeft(area, day);
        ArrayAppend(lines, {body.top, x, x, body.bottom});
    }
    // Lines are drawn once all rows are filled, so no fill covers them.
    DrawClipRect(context, body);
    DrawLines(context, lines, GridPen(area));
}

void DrawHeader(const CalendarArea& area, DrawContext& context) {
    const RectF& header = area.layout.header;
    const RectF numbers{header.top + kDayNumberInset, header.left, header.right, header.bottom};
    DrawClipRect(context, area.layout.area);
    for (int32_t day = 1; day <= kDayColumns; ++day) {
        DrawTextBox(context, IntToText(day), DayColumns(area, numbers, day, day),
                    StyleResolve(area, TextElement::Labels), area.colors.labels,
                    {.horizontal = HAlign::Center, .clipToBox = true});
    }
    DrawLine(context, {header.left, header.bottom - 1}, {header.right, header.bottom - 1}, GridPen(area));
}

double XOfTime(const CalendarArea& area, const TaskRow& row, Timestamp moment) {
    // Counted from midnight of the row's date, in 64 bits so that the subtraction cannot overflow
    // a narrower type. At 4320 seconds per pixel, a moment 216000 seconds later lies 50 pixels
    // from the row's left edge.
    const double seconds = int64_t{moment} - DateToSeconds(row.date, 0);
    return row.rect.left + seconds / area.options.secondsPerPixel;
}

void DrawBars(CalendarArea& area, DrawContext& context, Appointment& appt) {
    for (const DateBar& bar : DateRowsBars(area, kMonths, appt)) {
        const TaskRow& row = bar.row;
        // Where the appointment goes on in another row, the bar is drawn past the row's edge. Its
        // border and rounded corners then fall outside the clip, and the bar looks continued
        // instead of ended.
        const double startX = bar.isFirst ? XOfTime(area, row, appt.span.start) : row.rect.left - kOverhang;
        const double endX = bar.isLast ? XOfTime(area, row, appt.span.end) : row.rect.right + kOverhang;
        // The clip ends with the month's last day, so a bar that goes on does not run over the
        // blocked-out columns. The content's edges cut rows that are only partly in sight.
        const RectF clip = RectIntersect(DayColumns(area, row.rect, 1, DaysOf(row)), area.layout.content);
        DateRowsDrawBar(area, context, appt, 0, bar, startX, endX, clip);
    }
}

}  // namespace

void MonthRowsDrawView(CalendarArea& area, DrawContext& context) {
    area.layout.visible = LayoutVisibleRange(area);
    // Must be set before the grid and the bars, as both turn seconds into pixels with it. The
    // division relies on content that has a width, which ViewRenderArea checks before it draws a
    // view.
    area.options.secondsPerPixel = kLastSecondOfDay / (area.layout.content.width() / kDayColumns);
    SideTableLayoutColumns(area);
    DateRowsLayout(area, kMonths);
    DrawGrid(area, context);
    if (area.options.showHeader) DrawHeader(area, context);
    // In list order, so where bars overlap the later appointment lies on top.
    for (Appointment* appt : ViewAppointmentsInListOrder(area)) DrawBars(area, context, *appt);
    if (area.options.sideTableWidth > 0) SideTableDraw(area, context);
}

}  // namespace velto
