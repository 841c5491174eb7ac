// The walk over months, weeks and days that both styles of the date picker share.
#include "monthcal/drawing.h"

#include "monthcal/look.h"
#include "render/shapes.h"

namespace velto {
namespace {

// Paints the picker in one walk over its months, weeks and days, and notes the rectangle of each
// header, week number and day as it is painted. The walk decides where things go; the look's table
// of functions, chosen once per draw along with its measures, decides how they are painted. Walk
// carries the current month, its left edge and the hits gathered so far. MonthCalDraw hands those
// hits to the picker at the end, and hovering and clicks go by them until the next draw.
constexpr float kGapBelowHeader = 3;
// Enough for any month: 31 days that begin in the last column fill 1 + 28 + 2 places over six
// rows.
constexpr int32_t kMostWeekRows = 6;

struct Walk {
    const MonthCalLook& look;
    Easel easel;
    MonthCalHits hits{};
    CalDate month{};  // its first day
    float left = 0;   // of that month
};

RectF AcrossMonth(const Walk& walk, float top, float height) {
    return {top, walk.left, walk.left + walk.easel.measures.width, top + height};
}

// The part of a row in one of the seven columns, from 0.
RectF InColumn(const Walk& walk, const RectF& row, int32_t column) {
    const MonthMeasures& measures = walk.easel.measures;
    // Neighbouring columns compute their common edge in the same way, so they leave no gap. With a
    // first column at 20 and cells of 30, column 2 runs from 80 to 110.
    const auto edge = [&](int32_t at) { return walk.left + measures.firstColumn + ToFloat(at) * measures.cellWidth; };
    return {row.top, edge(column), edge(column + 1), row.bottom};
}

// ---- Above the grid ----

void DrawHeader(Walk& walk, const RectF& box) {
    UString text = UStringListGet(walk.easel.picker.names.months, walk.month.month);
    UStringAppendChar(text, u' ');
    UStringAppendInt(text, walk.month.year);
    walk.look.header(walk.easel, box, text);
    ArrayAppend(walk.hits.headers, {box, {HoverKind::Header, {}, walk.month.month, walk.month.year}});
}

void DrawWeekdays(const Walk& walk, const RectF& row) {
    const MonthCalendarArea& picker = walk.easel.picker;
    for (int32_t column = 0; column < kDaysPerWeek; ++column) {
        // The names are listed from Monday at position 1. When weeks start on Sunday, column 0
        // gives (0 + 6) % 7 = 6 and so the seventh name, and column 1 gives 0, Monday.
        const int32_t sinceMonday = picker.mondayFirst ? column : (column + kDaysPerWeek - 1) % kDaysPerWeek;
        walk.look.weekday(walk.easel, InColumn(walk, row, column),
                          UStringListGet(picker.names.weekdays, sinceMonday + 1));
    }
}

// ---- The grid ----

void DrawWeekNumber(Walk& walk, const RectF& row, CalDate firstDay) {
    const MonthMeasures& measures = walk.easel.measures;
    const RectF box{row.bottom - measures.weekNumberHeight, row.left, row.left + measures.weekNumberWidth, row.bottom};
    // ISO weeks start on Monday, so a row that starts on Sunday is numbered by its second day.
    const CalDate monday = walk.easel.picker.mondayFirst ? firstDay : DateNextDay(firstDay);
    const int32_t week = DateIsoWeek(monday);
    // Week 1 can start in late December and then counts for the next year: Monday 30 December 2024
    // opens week 1 of 2025. The reverse needs no case, since a Monday in January never belongs to
    // a week of the year before.
    const int32_t year = monday.year + (week == 1 && monday.month == kMonthsPerYear ? 1 : 0);
    walk.look.weekNumber(walk.easel, box, IntToText(week));
    ArrayAppend(walk.hits.weeks, {box, {HoverKind::WeekNumber, monday, week, year}});
}

void DrawDay(Walk& walk, const RectF& cell, CalDate date) {
    const MonthCalendarArea& picker = walk.easel.picker;
    const MarkedDay* mark = MonthCalFindDayMark(picker, date);
    const FontSpec* styled = MonthCalStyledFont(picker, mark);
    walk.look.day(walk.easel, {.cell = cell,
                               .number = IntToText(date.day),
                               .font = styled ? *styled : picker.fonts.*walk.look.dayFont,
                               .markColor = mark ? mark->fill : std::nullopt,
                               .selected = date == picker.selectedDate,
                               .inMonth = date.month == walk.month.month});
    ArrayAppend(walk.hits.days, {cell, {HoverKind::Day, date}});
}

void DrawWeek(Walk& walk, const RectF& row, CalDate firstDay) {
    const MonthCalendarArea& picker = walk.easel.picker;
    const CalDate selected = picker.selectedDate;
    // The selected date may not exist, which is checked before its week is worked out. A week that
    // spans two months is marked in the grids of both.
    walk.look.week(walk.easel, row, DateExists(selected) && DateSetWeekStart(selected, picker.mondayFirst) == firstDay);
    if (picker.weekNumbers) DrawWeekNumber(walk, row, firstDay);
    for (int32_t column = 0; column < kDaysPerWeek; ++column) {
        DrawDay(walk, InColumn(walk, row, column), DateAddDays(firstDay, column));
    }
}

// Returns the bottom of the last row.
float DrawGrid(Walk& walk, float top) {
    const MonthMeasures& measures = walk.easel.measures;
    CalDate firstDay = DateSetWeekStart(walk.month, walk.easel.picker.mondayFirst);
    RectF grid{top, walk.left + measures.firstColumn, walk.left + measures.width, top};
    int32_t rows = 0;
    // The first row is drawn untested, because it often starts in the previous month, where the
    // condition would already end the loop.
    do {
        grid.bottom += measures.rowPitch;
        DrawWeek(walk, AcrossMonth(walk, grid.bottom - measures.cellHeight, measures.cellHeight), firstDay);
        firstDay = DateAddDays(firstDay, kDaysPerWeek);
    } while (++rows < kMostWeekRows && firstDay.month == walk.month.month);
    if (walk.look.gridLines) walk.look.gridLines(walk.easel, grid, rows);
    return grid.bottom;
}

// ---- Months ----

// Returns its bottom.
float DrawMonth(Walk& walk, float top) {
    const MonthCalFonts& fonts = walk.easel.picker.fonts;
    const RectF header = AcrossMonth(walk, top, FontLineHeight(fonts.header));
    const RectF weekdays = AcrossMonth(walk, header.bottom + kGapBelowHeader, FontLineHeight(fonts.weekday));
    DrawHeader(walk, header);
    DrawWeekdays(walk, weekdays);
    return DrawGrid(walk, weekdays.bottom + walk.easel.measures.gapAboveGrid);
}

// However many months are asked for, a stack ends with the area, and side by side they soon leave no room for cells.
void DrawMonths(Walk& walk) {
    const MonthCalendarArea& picker = walk.easel.picker;
    const MonthMeasures& measures = walk.easel.measures;
    walk.month = DateSetMonthStart(picker.shownDate);
    walk.left = picker.rect.left;
    // In the flat style with week numbers, 20 months across 600 pixels get 30 each, which the
    // margins use up: cells are 0 wide, and only the background is painted.
    if (!DateExists(walk.month) || measures.cellWidth <= 0) return;
    float top = picker.rect.top;
    for (int32_t drawn = 0; drawn < picker.monthCount && top < picker.rect.bottom; ++drawn) {
        const float bottom = DrawMonth(walk, top);
        walk.month = DateAddMonths(walk.month, 1);
        if (measures.sideBySide) {
            walk.left += measures.width;
        } else {
            top = bottom + measures.gapBelow;
        }
    }
}

}  // namespace

void MonthCalDraw(MonthCalendarArea& picker, DrawContext& context) {
    const MonthCalLook& look = picker.style == MonthCalStyle::Gradient ? kGradientLook : kFlatLook;
    Walk walk{look, {context, picker, look.measure(picker)}};
    DrawClipRect(context, picker.rect);
    look.background(walk.easel);
    DrawMonths(walk);
    // Replaces all earlier hits, so nothing can be hit that this draw did not place.
    picker.hits = std::move(walk.hits);
    picker.changed = false;
}

}  // namespace velto
