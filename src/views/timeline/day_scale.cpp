// The two finest header rows, days and hours, with what they paint into the content.
#include <cmath>

#include "render/shapes.h"
#include "views/labels.h"
#include "views/rows/row_list.h"
#include "views/time_mapping.h"
#include "views/timeline/axis.h"
#include "views/timeline/scale_rows.h"

namespace velto {
namespace {

// When hours are narrower than this, DrawHours labels only some of them.
constexpr double kLeastHourLabelWidth = 20;
constexpr float kEdgeLabelInset = 2;

struct ShownDay {
    int32_t index;
    CalDate date;
    float left;
    float right;
    // Null for a day that is not marked.
    const MarkedDay* marked;
};

// The days in sight that take any room.
DynArray<ShownDay> ShownDays(const CalendarArea& area) {
    const TimelineDays inSight = TimelineDaysInSight(area);
    DynArray<ShownDay> days;
    for (int32_t index = inSight.first; index < inSight.end; ++index) {
        // The cells are stored one place further on than the day they belong to: day 0 has its
        // cell at 1. They have to be laid out before this runs.
        const DayCell* cell = ArrayAt(area.layout.dayCells, index + 1);
        if (!cell || !cell->valid) continue;
        ArrayAppend(days, {index, cell->date, cell->rect.left, cell->rect.right, MarkedDayFind(area, cell->date)});
    }
    return days;
}

// The callers choose the top; the bottom is that of the content. A marked day need not have a
// fill.
void FillMarkedDay(const CalendarArea& area, DrawContext& context, const ShownDay& day, float top) {
    if (!day.marked || !day.marked->fill) return;
    DrawFillRect(context, {top, day.left, day.right, area.layout.content.bottom}, *day.marked->fill);
}

// The lines divide the day's width as if none of it were excluded.
void DrawMinuteLines(const CalendarArea& area, DrawContext& context, const ShownDay& day, int32_t minutes,
                     Color16 color) {
    const RectF& content = area.layout.content;
    // A day 288 wide with a line each 60 minutes gives a distance of 12 and 24 lines, the last on
    // the day's right edge.
    const float distance = (day.right - day.left) / kMinutesPerDay * ToFloat(minutes);
    // Keeps the lines from running together into a solid area. It also catches `minutes` of 0
    // before the loop divides by it.
    if (distance < 1) return;
    DynArray<RectF> lines;
    for (int32_t line = 1; line <= kMinutesPerDay / minutes; ++line) {
        const float x = day.left + ToFloat(line) * distance;
        ArrayAppend(lines, {content.top + 1, x, x, content.bottom});
    }
    DrawLines(context, lines, {color});
}

// The times set the left and right sides, and `strip` the top and bottom. That lets the same code
// fill the whole content or a single user's row. Whatever reaches past the content is cut off.
void FillHighlights(const CalendarArea& area, DrawContext& context, const DynArray<TimeHighlight>& highlights,
                    CalDate date, const RectF& strip) {
    const auto x = [&](int32_t seconds) { return ToFloat(TimelineXOfTime(area, DateToSeconds(date, seconds))); };
    for (const TimeHighlight& highlight : highlights) {
        if (!TimeHighlightAppliesOn(highlight, date)) continue;
        const RectF rect =
            RectIntersect({strip.top, x(highlight.start), x(highlight.end), strip.bottom}, area.layout.content);
        if (!rect.empty()) DrawFillRect(context, rect, highlight.fill.value_or(area.colors.highlight));
    }
}

// Later fills cover earlier ones: the major grid lies over the minor one, the marked day over
// both, then the area's highlights, and last those of each user.
void PaintDay(const CalendarArea& area, DrawContext& context, const ShownDay& day) {
    if (area.options.minuteGrid) {
        DrawMinuteLines(area, context, day, area.options.minorGridMinutes, area.colors.minorGrid);
        DrawMinuteLines(area, context, day, area.options.majorGridMinutes, area.colors.majorGrid);
    }
    FillMarkedDay(area, context, day, area.layout.content.top);
    FillHighlights(area, context, area.highlights, day.date, area.layout.content);
    if (area.view.kind != ViewKind::UserRows) return;
    for (const TaskRow& row : RowsInSight(area)) {
        if (const AreaUser* user = UserFind(area, row.userId)) {
            FillHighlights(area, context, user->highlights, day.date, row.rect);
        }
    }
}

// Every `step`th of the hours that start in a shown minute, as long as a whole step of the day is left.
DynArray<int32_t> LabelledHours(const CalendarArea& area, const ShownDay& day, int32_t step) {
    // A running count that stands still through excluded minutes, so comparing two of its values
    // tells whether any time between them is shown.
    const auto shownUntil = [&](int32_t minute) { return TimelineShownMinutes(area, day.index, minute); };
    const int64_t dayEnd = shownUntil(0) + ExcludedPeriodsShownMinutes(area.excluded, day.date);
    // The last start that still leaves a whole step of shown time. With 8:00 to 18:00 shown on day
    // 0 and a step of 3, the day has 600 shown minutes and the limit is 420. Hours 8, 11 and 14
    // start at 0, 180 and 360 and are labelled, and the loop ends at hour 16, which starts at 480.
    const int64_t lastStart = dayEnd - int64_t{step} * kMinutesPerHour;
    DynArray<int32_t> hours;
    int32_t shownHours = 0;
    for (int32_t hour = 0; hour < kHoursPerDay; ++hour) {
        const int64_t start = shownUntil(hour * kMinutesPerHour);
        if (start > lastStart) break;
        // Only the hour's first minute is tested. If the day is shown from 8:30, hour 8 is passed
        // over and 9 is the first to be labelled.
        const bool isShown = shownUntil(hour * kMinutesPerHour + 1) > start;
        // Counts shown hours only, so the steps start at the first shown hour and not at midnight.
        if (isShown && shownHours++ % step == 0) ArrayAppend(hours, hour);
    }
    return hours;
}

// Centred on its line, except at the very edge of the content, which would cut it in half.
void DrawHourLabel(const CalendarArea& area, DrawContext& context, CalDate date, int32_t hour, RectF box) {
    const float edge = area.layout.content.left;
    // True when the label's centre is less than a pixel from the left edge of the content. The box
    // then starts just inside that edge and the text is aligned left.
    const bool atEdge = std::abs(RectCenter(box).x - edge) < 1;
    if (atEdge) box.left = edge + kEdgeLabelInset;
    DrawTextBox(context, ViewFormatDate(area, date, FormatSlot::ScaleHour, hour * kSecondsPerHour), box,
                StyleResolve(area, TextElement::Labels), area.colors.labels,
                {.horizontal = atEdge ? HAlign::Left : HAlign::Center, .clipToBox = true, .ellipsis = false});
}

void DrawHours(const CalendarArea& area, DrawContext& context, const ShownDay& day, ScaleRow row) {
    const double hourWidth = double{kSecondsPerHour} / area.options.secondsPerPixel;
    // At 240 seconds to a pixel an hour is 15 wide, so every second one is labelled and each label
    // gets 30 pixels. The step must be at least 1, because LabelledHours divides by it.
    const int32_t step = std::max(Truncate(std::ceil(kLeastHourLabelWidth / hourWidth)), 1);
    const float halfLabel = ToFloat(step * hourWidth / 2);
    DynArray<RectF> lines;
    for (const int32_t hour : LabelledHours(area, day, step)) {
        const float x = TimelineXOfDay(area, day.index, hour * kMinutesPerHour);
        // The hour lines are drawn even when the header, and with it the labels, is turned off.
        ArrayAppend(lines, {area.layout.content.top, x, x, area.layout.inner.bottom - 1});
        if (area.options.showHeader)
            DrawHourLabel(area, context, day.date, hour, {row.top, x - halfLabel, x + halfLabel, row.bottom});
    }
    DrawLines(context, lines, {area.colors.majorGrid});
}

// It leaves out the row of hours, where the first label stands on it.
void DrawDaySeparator(const CalendarArea& area, DrawContext& context, float x, ScaleRow dayRow) {
    const Pen pen = LinePen(area.look.daySeparator, area.colors.daySeparator);
    // Two strokes leave a gap between the bottom of the day row and the top of the content.
    if (area.options.showHeader) DrawLine(context, {x, dayRow.top}, {x, dayRow.bottom}, pen);
    DrawLine(context, {x, area.layout.content.top}, {x, area.layout.inner.bottom}, pen);
}

}  // namespace

void TimelineDrawDaysRow(const CalendarArea& area, DrawContext& context, ScaleRow row) {
    for (const ShownDay& day : ShownDays(area)) {
        // Starts one pixel down, leaving the top line of the content unpainted. Marked days are
        // filled with or without a header.
        FillMarkedDay(area, context, day, area.layout.content.top + 1);
        if (!area.options.showHeader) continue;
        ViewDrawDayHeader(area, context, day.date, {row.top, day.left, day.right, row.top + kScaleLineHeight},
                          day.marked);
        // The line runs the full height of the row, while the day's header takes only one scale
        // line of it.
        DrawLine(context, {day.left, row.top}, {day.left, row.bottom}, {area.colors.separator});
    }
}

void TimelineDrawDayHourScale(const CalendarArea& area, DrawContext& context, ScaleRow dayRow, ScaleRow hourRow) {
    for (const ShownDay& day : ShownDays(area)) {
        PaintDay(area, context, day);
        if (area.options.showHeader) {
            // A single day has its header extended up to the top of the inner area.
            const float top = area.view.dayCount == 1 ? area.layout.inner.top : dayRow.top;
            ViewDrawDayHeader(area, context, day.date, {top, day.left, day.right, dayRow.bottom}, day.marked);
        }
        DrawHours(area, context, day, hourRow);
        // Drawn after the hours, because the line of a day's first labelled hour can fall on the
        // same x and would otherwise cover the separator.
        DrawDaySeparator(area, context, day.left, dayRow);
    }
}

}  // namespace velto
