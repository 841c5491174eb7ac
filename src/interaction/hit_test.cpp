// Hit zones and the searches under a point.
#include "interaction/hit_test.h"

#include "views/day_cells.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// Finds what lies under a point by testing it against the rectangles and lists that the area's
// layout holds. AreaHitZone tries the parts in a fixed order and takes the first that holds the
// point. The other searches look for one kind of object, such as an appointment, a user or a
// column. The column searches share FindColumnAt, and EventAtPoint joins several answers into the
// values that an event carries.
constexpr float kColumnEdgeReach = 2;

// A part that is absent is all zero, and must not catch the window's origin.
bool PartHolds(const RectF& part, PointF point) {
    // A point at 0,0 would otherwise lie in the empty rectangle of a part that is not shown.
    return part != RectF{} && RectContainsPoint(part, point);
}

bool BarHolds(const ScrollBarWindow& bar, PointF point) {
    return bar.shown && PartHolds(bar.rect, point);
}

bool ContentHolds(const CalendarArea& area, PointF point) {
    if (!PartHolds(area.layout.content, point)) return false;
    // In the user columns a place without a cell date is not content, so AreaHitZone goes on to
    // the scroll bars and the side table.
    return area.view.kind != ViewKind::UserColumns || UserCellDateAt(area, point);
}

bool OverflowIconHolds(const CalendarArea& area, PointF point) {
    return area.view.kind == ViewKind::Month && DayCellsOverflowAtPoint(area.layout.dayCells, point);
}

HitZone SideOfContent(const RectF& content, PointF point) {
    // Above and below are asked first, so a point both below and left of the content counts as
    // BelowContent. None is left for a point within the bounds that ContentHolds has refused.
    if (point.y > content.bottom) return HitZone::BelowContent;
    if (point.y < content.top) return HitZone::AboveContent;
    if (point.x < content.left) return HitZone::LeftOfContent;
    if (point.x > content.right) return HitZone::RightOfContent;
    return HitZone::None;
}

template <class Predicate>
const AreaColumn* FindColumnAt(const CalendarArea& area, PointF point, Predicate matches) {
    // A column can run past the side table, and the part outside it must not be caught.
    if (!PartHolds(area.layout.sideTable, point)) return nullptr;
    return ArrayFindIf(area.columns, [&](const AreaColumn& column) { return column.onScreen && matches(column); });
}

}  // namespace

HitZone AreaHitZone(const CalendarArea& area, PointF point) {
    const AreaLayout& layout = area.layout;
    // The splitters and the marker's handle come before the larger parts, so they win wherever
    // they overlap one.
    if (PartHolds(layout.sideTableSplitter, point)) return HitZone::SideTableSplitter;
    if (PartHolds(layout.allDaySplitter, point)) return HitZone::AllDaySplitter;
    if (PartHolds(layout.timeMarkerHandle, point)) return HitZone::TimeMarker;
    if (PartHolds(layout.header, point)) return HitZone::Header;
    if (PartHolds(layout.allDayBand, point)) return HitZone::AllDayBand;
    // PressOverflowIcon relies on this answer: OverflowIcon means that the same search has found a
    // day cell at the point.
    if (ContentHolds(area, point)) return OverflowIconHolds(area, point) ? HitZone::OverflowIcon : HitZone::Content;
    if (BarHolds(area.scroll.verticalBar, point)) return HitZone::VerticalBar;
    if (BarHolds(area.scroll.allDayBar, point)) return HitZone::AllDayBar;
    if (BarHolds(area.scroll.horizontalBar, point)) return HitZone::HorizontalBar;
    if (BarHolds(area.scroll.sideTableBar, point)) return HitZone::SideTableBar;
    if (PartHolds(layout.sideTable, point)) return HitZone::SideTable;
    return SideOfContent(layout.content, point);
}

Appointment* ApptAtPoint(const CalendarArea& area, PointF point, HitShapes shapes) {
    Appointment* topmost = nullptr;
    for (Appointment* appt : area.layout.drawIndex) {
        const bool onSecondSpan = shapes == HitShapes::BoxOrSecondSpan && ApptHitSecondSpan(*appt, point);
        if (!onSecondSpan && !ApptHitTest(*appt, point)) continue;
        if (appt->selected) return appt;
        // Each match replaces the one before, so the last in draw order remains. Of the hits A, B
        // and C, C is returned, but if B is selected the loop ends at B.
        topmost = appt;
    }
    return topmost;
}

DragKind ApptDragKindAt(const Appointment& appt, PointF point) {
    if (ApptHitEndHandle(appt, point)) return DragKind::EndEdge;
    return ApptHitStartHandle(appt, point) ? DragKind::StartEdge : DragKind::Move;
}

Appointment* TaskRowApptAtPoint(const CalendarArea& area, PointF point) {
    const TaskRow* row = area.view.kind == ViewKind::Gantt ? TaskRowAtPoint(area, point) : nullptr;
    return row ? ApptFindById(area, row->task) : nullptr;
}

int32_t UserIdAtPoint(const CalendarArea& area, PointF point) {
    const AreaUser* user = ViewHasUsers(area.view.kind) ? UserAtPoint(area, point) : nullptr;
    return user ? user->id : 0;
}

bool AllDayBandHoldsPoint(const CalendarArea& area, PointF point) {
    return PartHolds(area.layout.allDayBand, point);
}

const AreaColumn* ColumnAtPoint(const CalendarArea& area, PointF point) {
    return FindColumnAt(area, point, [&](const AreaColumn& column) { return RectContainsPoint(column.rect, point); });
}

const AreaColumn* ColumnHeaderAtPoint(const CalendarArea& area, PointF point) {
    // Only the lower limit is tested here, as ColumnAtPoint already demands a point inside the
    // side table and the column.
    return point.y <= area.layout.header.bottom ? ColumnAtPoint(area, point) : nullptr;
}

const AreaColumn* ColumnEdgeAtPoint(const CalendarArea& area, PointF point) {
    return FindColumnAt(area, point, [&](const AreaColumn& column) {
        const RectF& rect = column.rect;
        // The edge reaches to both sides: with a right side at 120 it is caught from 118 to 122.
        // At the side table's own border only the inner half counts, because FindColumnAt refuses
        // points outside it.
        const RectF edge{rect.top, rect.right - kColumnEdgeReach, rect.right + kColumnEdgeReach, rect.bottom};
        return column.resizable && RectContainsPoint(edge, point);
    });
}

bool MonthCellsScroll(const CalendarArea& area) {
    return area.view.kind == ViewKind::Month && area.options.monthListMode && area.options.monthCellScrollBars;
}

DayCell* MonthScrollerAtPoint(CalendarArea& area, PointF point) {
    return MonthCellsScroll(area) ? DayCellsScrollerAtPoint(area.layout.dayCells, point) : nullptr;
}

EventValues EventAtPoint(const CalendarArea& area, PointF point, int32_t value) {
    const DateTime moment = LayoutPointToDateTime(area, point);
    // The span starts and ends at the same moment, as a point has no duration.
    return {value, SpanMake(moment, moment), AllDayBandHoldsPoint(area, point), UserIdAtPoint(area, point)};
}

}  // namespace velto
