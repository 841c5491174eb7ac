// Rows of days or months, and the bar that is drawn in them.
#include "views/rows/date_rows.h"

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/rows/bar_geometry.h"
#include "views/rows/row_list.h"
#include "views/shown.h"

namespace velto {
namespace {

constexpr float kSelectionWidth = 2;
constexpr float kTextInset = 2;

// Positions in the row list, which may lie outside it.
struct RowSpan {
    // Counted from 1, so the row at position p is rows[p - 1].
    int32_t first;
    int32_t last;
};

// If the first row is 10 June, a span from 12 to 14 June gives 3 and 5, and one that starts on 8
// June gives first = -1. Callers must cut the result to the rows there are. If either date is not
// set, last equals first.
RowSpan RowsOfSpan(const CalendarArea& area, const DateRowUnit& unit, const DateTimeSpan& span) {
    const int32_t beforeFirstRow = unit.numberOf(area.layout.displayed.startDate) - 1;
    const int32_t first = unit.numberOf(span.startDate) - beforeFirstRow;
    const bool hasDates = DateIsSet(span.startDate) && DateIsSet(span.endDate);
    return {first, hasDates ? unit.numberOf(span.endDate) - beforeFirstRow : first};
}

void BuildRows(CalendarArea& area, const DateRowUnit& unit) {
    RowsRestart(area);
    DynArray<TaskRow>& rows = area.layout.rows;
    const DateTimeSpan& displayed = area.layout.displayed;
    // There is at least one row, even for a displayed range that ends before it starts, and the
    // upper limit keeps a very long range from making endless rows.
    ArraySetCount(rows, std::clamp(RowsOfSpan(area, unit, displayed).last, 1, kMostDisplayedDays));
    for (int32_t index = 0; index < rows.count; ++index) rows[index].date = unit.dateAfter(displayed.startDate, index);

    for (const Appointment* appt : ViewAppointmentsInListOrder(area)) {
        const RowSpan span = RowsOfSpan(area, unit, appt->span);
        // An appointment that reaches past the rows counts only in those it touches; one wholly
        // outside runs through no step of the loop.
        for (int32_t position = std::max(span.first, 1); position <= std::min(span.last, rows.count); ++position) {
            TaskRow& row = rows[position - 1];
            // Lanes count from 1, so the highest lane in use is also the number of lanes needed:
            // lanes 1 and 3 make the row three lanes tall.
            row.laneCount = std::max(row.laneCount, unit.laneOf(*appt, row.date));
            ++row.appointmentCount;
        }
    }
}

// Three lanes of 20 with a free space of 10 give 70. A row without appointments gets no free
// space. The product is made in 64 bits so that many lanes cannot overflow it.
int64_t RowHeight(const AreaOptions& options, const DateRowUnit& unit, const TaskRow& row) {
    const bool hasFreeSpace = unit.keepsFreeSpace && options.createByDragging && row.appointmentCount > 0;
    return int64_t{row.laneCount} * options.lineHeight + (hasFreeSpace ? options.rowFreeSpace : 0);
}

// The main colour fills the whole bar and the body colour goes over it one pixel further in, which
// leaves a border. A bar too small to have an inside shows only the main colour. The selection
// outline comes last, or the fills would cover it.
void PaintBar(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect) {
    const float corner = AreaCornerSize(area);
    DrawRect(context, rect, {.fill = appt.colors.span.main, .corner = corner});
    const RectF inside = RectInset(rect, 1);
    if (!inside.empty()) DrawRect(context, inside, {.fill = appt.colors.span.body, .corner = corner});
    if (appt.selected)
        DrawRect(context, rect, {.stroke = Pen{area.colors.selection, kSelectionWidth}, .corner = corner});
}

// The text stays in sight when the bar starts further left.
void WriteOnBar(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                const RectF& shown) {
    // Only the left edge follows the shown part. For a bar from 50 to 300 that is cut off at 100,
    // the text starts at 102 and still has room up to 300.
    const RectF box{rect.top, shown.left + kTextInset, rect.right, rect.bottom};
    // Just one of the two texts gets a box: the title if titles are shown, otherwise the body.
    BoxTexts texts{.clip = shown};
    (area.options.showTitles ? texts.title : texts.body) = box;
    ApptBoxDrawText(area, context, appt, texts);
    ApptBoxDrawIcons(area, context, appt, {box.left, rect.top + kBarIconInset}, shown);
}

}  // namespace

void DateRowsLayout(CalendarArea& area, const DateRowUnit& unit) {
    if (RowsAreStale(area)) BuildRows(area, unit);
    // Heights are stacked at each layout, even if the rows are not stale, so a new line height
    // takes effect without making the rows again. Placing comes after, as it builds on the stacked
    // heights.
    RowsStack(area, [&](const TaskRow& row) { return RowHeight(area.options, unit, row); });
    RowsPlace(area, area.scroll.rows, area.options.lineHeight);
}

// The bars refer to elements of layout.rows, so use them up before the rows are rebuilt.
DynArray<DateBar> DateRowsBars(const CalendarArea& area, const DateRowUnit& unit, const Appointment& appt) {
    const AreaLayout& layout = area.layout;
    const RowSpan span = RowsOfSpan(area, unit, appt.span);
    const int32_t last = std::min(span.last, layout.lastVisibleRow);
    DynArray<DateBar> bars;
    for (int32_t position = std::max({span.first, layout.firstVisibleRow, 1}); position <= last; ++position) {
        const TaskRow& row = layout.rows[position - 1];
        // The ends are compared with the uncut span. If an appointment covers rows 2 to 6 and rows
        // 4 to 9 are in sight, the parts are 4, 5 and 6; none is first, and 6 is last.
        ArrayAppend(bars, {row, unit.laneOf(appt, row.date), position == span.first, position == span.last});
    }
    return bars;
}

void DateRowsDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, int32_t userId, const DateBar& bar,
                     double startX, double endX, const RectF& clip) {
    const float top = RowLaneTop(area, bar.row.rect, bar.lane);
    // One shorter than a pixel still shows, and can be hit, wherever it lies in its pixel.
    const int32_t left = Truncate(startX);
    // From 10.2 to 10.7 both ends truncate to 10, and the right edge is then moved to 11.
    const RectF rect = BarRect(left, std::max(Truncate(endX), left + 1), top, area.options.lineHeight);
    const RectF shown = RectIntersect(rect, clip);
    // Leaving before a shape is asked for means that a part out of sight adds nothing to hit.
    if (shown.empty()) return;

    AppointmentShape& shape = ViewShapeToDraw(area, appt, userId);
    // The box is a region that gains a rectangle with each part, so an appointment over several
    // rows is one shape. Only its true ends get handles.
    RegionInclude(shape.box, shown);
    if (bar.isFirst) shape.startHandle = RectIntersect(BarStartHandle(rect), clip);
    if (bar.isLast) shape.endHandle = RectIntersect(BarEndHandle(rect), clip);

    const SvgIdScope tag(context, appt.key);
    DrawClipRect(context, clip);
    PaintBar(area, context, appt, rect);
    WriteOnBar(area, context, appt, rect, shown);
}

}  // namespace velto
