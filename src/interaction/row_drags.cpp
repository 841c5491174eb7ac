// Reordering tasks and users.
#include "interaction/row_drags.h"

#include "interaction/hit_test.h"
#include "views/day_cells.h"

namespace velto {
namespace {

constexpr float kMarkerLineIndent = 10;
constexpr float kMarkerDotIndent = 6;
constexpr float kMarkerDotRadius = 3;

// A row that the dragged one may follow.
template <class Id>
struct RowTarget {
    Id id;
    PointF lineEnd;  // on the row's bottom edge
};

DropMarker MarkerTo(const CalendarArea& area, PointF end) {
    const float left = area.layout.sideTable.left;
    const RectF centre{end.y, left + kMarkerDotIndent, left + kMarkerDotIndent, end.y};
    return {.line = {end.y, left + kMarkerLineIndent, end.x, end.y}, .dot = RectInset(centre, -kMarkerDotRadius)};
}

// Answers the target that the row was dropped on.
template <class FindTarget>
auto TrackRow(CalendarArea& area, const Press& press, FindTarget findTarget) {
    decltype(findTarget(press.point)) target;
    const bool released = TrackAndRedraw(area, press, Follow::Vertical, [&](PointF pointer) {
        target = findTarget(pointer);
        area.drag.dropMarker = target ? std::optional(MarkerTo(area, target->lineEnd)) : std::nullopt;
        return true;
    });
    area.drag.dropMarker.reset();
    area.marks.redraw = true;
    return released ? target : std::nullopt;
}

std::optional<RowTarget<ApptId>> SiblingTaskAt(const CalendarArea& area, ApptId draggedId, PointF point) {
    const Appointment* dragged = ApptFindById(area, draggedId);
    const Appointment* task = TaskRowApptAtPoint(area, point);
    if (!dragged || !task || task == dragged || task->parentId != dragged->parentId) return std::nullopt;
    return {{task->id, {area.layout.sideTable.right, TaskRowAtPoint(area, point)->rect.bottom}}};
}

std::optional<RowTarget<int32_t>> SiblingUserAt(const CalendarArea& area, int32_t draggedId, PointF point) {
    const AreaUser* dragged = UserFind(area, draggedId);
    const AreaUser* user = UserAtPoint(area, point);
    if (!dragged || !user || user == dragged || user->parentId != dragged->parentId) return std::nullopt;
    return {{user->id, {user->rect.right, user->rect.bottom}}};
}

// None when the first selected task has no row.
ApptId TaskToReorder(const CalendarArea& area) {
    const DynArray<ApptId> selected = ApptListSelected(area);
    if (selected.empty()) return ApptId::None;
    const auto showsIt = [&](const TaskRow& row) { return row.task == selected[0]; };
    return ArrayFindIf(area.layout.rows, showsIt) ? selected[0] : ApptId::None;
}

}  // namespace

void DragTaskRow(CalendarArea& area, const Press& press) {
    const ApptId id = TaskToReorder(area);
    if (id == ApptId::None) return;
    const auto target = TrackRow(area, press, [&](PointF point) { return SiblingTaskAt(area, id, point); });
    const Appointment* dragged = ApptFindById(area, id);
    const Appointment* sibling = target ? ApptFindById(area, target->id) : nullptr;
    if (!dragged || !sibling) return;
    if (AreaFireEvent(area, AreaEvent::TaskRowDropped, {.value = dragged->key, .second = sibling->key}) == 0) {
        ApptMoveBefore(area, id, target->id);
        area.marks.redraw = true;
    }
}

void DragUserRow(CalendarArea& area, const Press& press) {
    const AreaUser* pressed = UserAtPoint(area, press.point);
    if (!pressed) return;
    const int32_t id = pressed->id;
    const auto target = TrackRow(area, press, [&](PointF point) { return SiblingUserAt(area, id, point); });
    if (!target || !UserFind(area, id) || !UserFind(area, target->id)) return;
    if (AreaFireEvent(area, AreaEvent::UserRowDropped, {.value = id, .second = target->id}) == 0) {
        UserMove(area, id, target->id);
        area.marks.redraw = true;
    }
}

}  // namespace velto
