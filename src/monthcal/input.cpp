// Hovering, clicks and tips in a date picker.
#include "monthcal/input.h"

#include "interaction/tips.h"

namespace velto {
namespace {

// Finds what lies under a point by searching the rectangles of the last draw, and gives null where
// there is nothing. The hit test tries days, then headers, then week numbers, and stores the
// result in the hover record, from which a click takes its date. Tips search the days directly and
// leave that record alone.
const MonthCalHit* FirstHit(const DynArray<MonthCalHit>& hits, PointF point) {
    return ArrayFindIf(hits, [point](const MonthCalHit& hit) { return RectContainsPoint(hit.rect, point); });
}

}  // namespace

void MonthCalHitTest(MonthCalendarArea& picker, PointF point) {
    MonthCalSpot& hover = picker.hover;
    if (const MonthCalHit* day = FirstHit(picker.hits.days, point)) {
        // Number and year keep what an earlier header or week left in them.
        hover.kind = HoverKind::Day;
        hover.date = day->spot.date;
    } else if (const MonthCalHit* header = FirstHit(picker.hits.headers, point)) {
        hover = header->spot;
    } else if (const MonthCalHit* week = FirstHit(picker.hits.weeks, point)) {
        hover = week->spot;
    } else {
        hover.kind = HoverKind::None;
    }
}

void MonthCalMouseDown(MonthCalendarArea& picker, PointF point) {
    MonthCalHitTest(picker, point);
    // A click elsewhere updates the hover record but keeps the selection.
    if (picker.hover.kind != HoverKind::Day) return;
    picker.selectedDate = picker.hover.date;
    picker.changed = true;
}

void MonthCalShowDayText(const MonthCalendarArea& picker, PointF point) {
    const MonthCalHit* day = FirstHit(picker.hits.days, point);
    const MarkedDay* mark = day ? MonthCalFindDayMark(picker, day->spot.date) : nullptr;
    if (mark && !mark->text.empty()) InputShowTip({mark->text, {}}, day->rect);
}

}  // namespace velto
