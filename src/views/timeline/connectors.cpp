// Which links a pass draws, and where their ends lie.
#include "views/timeline/connectors.h"

#include "render/shapes.h"
#include "views/lanes.h"
#include "views/rows/bar_geometry.h"
#include "views/rows/row_list.h"
#include "views/time_mapping.h"
#include "views/timeline/bars.h"
#include "views/timeline/connector_routes.h"

namespace velto {
namespace {

// How far above or below the area a row is taken to lie when it is out of sight.
constexpr float kOutOfSight = 100;
// Connectors are cut this far outside the content, where the outline of a selected one does not show.
constexpr float kCutMargin = 4;
constexpr float kSelectionWidth = 2;

bool IsGantt(const CalendarArea& area) {
    return area.view.kind == ViewKind::Gantt;
}

int32_t RowOfUser(const CalendarArea& area, int32_t userId) {
    const AreaUser* user = UserFind(area, userId);
    return user ? user->rowNumber : 0;
}

// The position of the row that a link's end goes to when no bar was drawn for it; 0 for none.
int32_t RowOfTask(const CalendarArea& area, const Appointment& task) {
    if (IsGantt(area)) return task.rowPosition;
    for (const AppointmentUserEntry& entry : task.users) {
        if (const int32_t row = RowOfUser(area, entry.userId)) return row;
    }
    return 0;
}

LinkReach ReachOf(const CalendarArea& area, const TaskLink& link) {
    LinkReach reach;
    const auto include = [&reach](int32_t row) {
        if (row == 0) return;
        reach.firstRow = std::min(reach.firstRow, row);
        reach.lastRow = std::max(reach.lastRow, row);
    };
    for (const ApptId id : {link.from, link.to}) {
        const Appointment* task = ApptFindById(area, id);
        const int32_t row = task ? RowOfTask(area, *task) : 0;
        if (row == 0) return {};
        include(row);
        if (IsGantt(area)) continue;
        for (const AppointmentUserEntry& entry : task->users) include(RowOfUser(area, entry.userId));
    }
    return reach;
}

void ForgetConnector(TaskLink& link) {
    RegionClear(link.drawn);
    RegionClear(link.hit);
}

void IndexLinks(CalendarArea& area) {
    ArrayClear(area.layout.linkReaches);
    for (TaskLink& link : area.links) {
        ForgetConnector(link);
        ArrayAppend(area.layout.linkReaches, ReachOf(area, link));
    }
}

float TopOfUndrawnBar(const CalendarArea& area, const Appointment& task) {
    const AreaLayout& layout = area.layout;
    const int32_t position = RowOfTask(area, task);
    if (position < layout.firstVisibleRow) return layout.area.top - kOutOfSight;
    if (position > layout.lastVisibleRow) return layout.area.bottom + kOutOfSight;
    return RowLaneTop(area, layout.rows[position - 1].rect, IsGantt(area) ? 1 : ApptFirstLane(task)) + kBarMargin;
}

// The upper corner at the start or the finish of a task's bar, whether that was drawn or not.
PointF Anchor(const CalendarArea& area, const Appointment& task, bool atFinish) {
    if (!task.bounds.empty()) return {atFinish ? task.bounds.right : task.bounds.left, task.bounds.top};
    const float top = TopOfUndrawnBar(area, task);
    if (task.milestone) {
        return {ToFloat(TimelineXOfTime(area, task.span.start)) + (atFinish ? kMilestoneRadius : -kMilestoneRadius),
                top};
    }
    return {ToFloat(TimelineXOfTime(area, atFinish ? task.span.end : task.span.start)), top};
}

// The chart leaves out a link when neither bar shows, unless it runs down through all the rows in sight.
bool GanttShowsLink(const AreaLayout& layout, const Appointment& from, const Appointment& to) {
    if (!from.visible || !to.visible) return false;
    return !from.bounds.empty() || !to.bounds.empty() ||
           (from.rowPosition < layout.firstVisibleRow && to.rowPosition > layout.lastVisibleRow);
}

void DrawConnector(const CalendarArea& area, DrawContext& context, TaskLink& link, PointF from, PointF to,
                   bool selected) {
    LinkRoutePath(link, from, to, RectInset(area.layout.content, -kCutMargin));
    if (link.drawn.empty()) return;
    if (selected) DrawStrokeRegion(context, link.hit, {area.colors.selection, kSelectionWidth});
    DrawFillRegion(context, link.drawn, area.colors.link);
}

void DrawLink(const CalendarArea& area, DrawContext& context, TaskLink& link) {
    const Appointment* from = ApptFindById(area, link.from);
    const Appointment* to = ApptFindById(area, link.to);
    if (!from || !to || (IsGantt(area) && !GanttShowsLink(area.layout, *from, *to))) return;
    const bool fromFinish = link.type == LinkType::FinishToStart || link.type == LinkType::FinishToFinish;
    const bool toFinish = link.type == LinkType::FinishToFinish || link.type == LinkType::StartToFinish;
    const bool selected = link.id != 0 && link.id == area.input.selectedLink;
    DrawConnector(area, context, link, Anchor(area, *from, fromFinish), Anchor(area, *to, toFinish), selected);
}

}  // namespace

void GanttDrawLinks(CalendarArea& area, DrawContext& context) {
    AreaLayout& layout = area.layout;
    if (layout.linkReaches.count != area.links.count) IndexLinks(area);
    DrawClipRect(context, layout.content);
    for (int32_t index = 0; index < layout.linkReaches.count; ++index) {
        LinkReach& reach = layout.linkReaches[index];
        if (reach.inSight) ForgetConnector(area.links[index]);
        reach.inSight = reach.firstRow <= layout.lastVisibleRow && reach.lastRow >= layout.firstVisibleRow;
        if (reach.inSight) DrawLink(area, context, area.links[index]);
    }
}

void LinkDrawPreview(const CalendarArea& area, DrawContext& context) {
    const std::optional<LinkPreview>& preview = area.drag.linkPreview;
    if (!preview) return;
    TaskLink link{.type = preview->type};
    DrawClipRect(context, area.layout.content);
    DrawConnector(area, context, link, preview->from, preview->to, false);
}

void LinkDisarmWithoutControl(CalendarArea& area) {
    LinkArm& arm = area.drag.linkArm;
    if (arm.armed && !area.drag.linkPreview && !KeyControlIsDown()) arm = {};
}

}  // namespace velto
