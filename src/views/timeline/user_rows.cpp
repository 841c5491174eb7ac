// The rows of the user timeline, and the order in which it is drawn.
#include "views/timeline/user_rows.h"

#include "render/shapes.h"
#include "views/layout.h"
#include "views/rows/row_list.h"
#include "views/rows/side_table.h"
#include "views/shown.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"
#include "views/timeline/axis.h"
#include "views/timeline/bars.h"
#include "views/timeline/connectors.h"
#include "views/timeline/scale.h"
#include "views/timeline/tree.h"

namespace velto {
namespace {

// Lays out and draws a timeline with a row for each user that the tree shows. UserRowsDrawView
// runs the pass: rows are rebuilt when they are out of date, stacked and placed, and then
// backgrounds, scale, bars and side table are painted over one another. The rows hold user ids,
// and UserOf finds the user again. UserRowTop does not use the rows of the layout but lists the
// tree afresh, so it can answer for a user who has no row.
constexpr float kExpandIconInset = 3;

// Only while the rows are up to date, so that none is left over from a removed user.
AreaUser& UserOf(CalendarArea& area, const TaskRow& row) {
    return *UserFind(area, row.userId);
}

// This view has no summary tasks, neither to draw nor to schedule.
void ForgetTaskTree(CalendarArea& area) {
    // The flags may still stand from GanttBuildRows, which sets them for the chart.
    for (Appointment* appt : area.appointments.all()) appt->hasChildren = false;
}

DynArray<TreeNode> UserNodes(const CalendarArea& area) {
    DynArray<TreeNode> nodes;
    for (const AreaUser& user : area.users.all) {
        // A user whose parent was removed stands at the top, where its rows can show.
        const int32_t parentId = area.options.userTree && UserFind(area, user.parentId) ? user.parentId : 0;
        // Nodes keep the order of the users, since BuildRows and UserRowTop use a node's index to
        // find its user. Without the tree, all parents are 0 and the rows form a flat list.
        ArrayAppend(nodes, {user.id, parentId, user.visible, user.expanded});
    }
    return nodes;
}

void BuildRows(CalendarArea& area) {
    RowsRestart(area);
    DynArray<AreaUser>& users = area.users.all;
    for (AreaUser& user : users) {
        // Users that are hidden or folded away are not reached by the loop over order, so they are
        // reset here.
        user.rowNumber = 0;
        user.hasChildren = false;
    }
    DynArray<TreeNode> nodes = UserNodes(area);
    const DynArray<TreeRow> order = TreeListRows(nodes);
    for (const TreeRow& row : order) {
        AreaUser& user = users[row.node];
        user.rowNumber = ArrayPositionOf(order, &row);
        // Row numbers count from 1, so this is the row below, or null after the last. As the order
        // is depth first, a deeper row below can only be a child: depths 1, 2, 1 give the first
        // user children and the second none. A folded user has no child rows to look at, hence the
        // flag of its node.
        const TreeRow* next = ArrayAt(order, user.rowNumber + 1);
        // An open parent whose children are all hidden has nothing to fold.
        user.hasChildren = user.expanded ? next && next->depth > row.depth : nodes[row.node].hasChildren;
        ArrayAppend(area.layout.rows, {.userId = user.id, .depth = row.depth});
    }
}

void StackRows(CalendarArea& area) {
    if (area.layout.rowsKind != ViewKind::UserRows) ForgetTaskTree(area);
    // A command may also have turned the tree on or off.
    if (RowsAreStale(area) || area.marks.rowHeightsDirty) BuildRows(area);
    // Heights are stacked on each pass, also when the rows themselves are kept.
    RowsStack(area, [&](const TaskRow& row) { return UserRowHeight(area, UserOf(area, row)); });
}

void LayoutRows(CalendarArea& area) {
    StackRows(area);
    RowsPlace(area, area.scroll.userRows, 0);

    // The fold icons sit in the first column of the side table, so there is no box to hit without
    // it.
    const bool showsIcons = area.options.sideTableWidth > 0 && area.columns[0].onScreen;
    for (TaskRow& row : RowsInSight(area)) {
        AreaUser& user = UserOf(area, row);
        if (showsIcons && user.hasChildren) {
            row.expandBox =
                SideTableExpandIconRect(area, row, SideTableTreeLeft(area, row) + kExpandIconInset, user.expanded);
        }
        // Copied once the box is set, and only for users whose rows are in sight.
        user.rect = row.rect;
        user.expandBox = row.expandBox;
    }
}

void FillBackgrounds(CalendarArea& area, DrawContext& context) {
    DrawClipRect(context, area.layout.content);
    for (const TaskRow& row : RowsInSight(area)) {
        if (const auto& background = UserOf(area, row).background) DrawFillRect(context, row.rect, *background);
    }
}

void DrawRow(CalendarArea& area, DrawContext& context, const TaskRow& row, const DateTimeSpan& daysInSight) {
    const RectF body = RowsBodyRect(area);
    DrawClipRect(context, body);
    DrawLine(context, {body.left, row.rect.bottom}, {body.right, row.rect.bottom}, {area.colors.separator});

    const auto appointments = ViewAppointmentsOfUser(area, row.userId);
    // The list serves both loops, and the labels come second so that they lie over the row's bars.
    for (Appointment* appt : appointments) {
        if (SpanMeets(appt->span, daysInSight)) UserRowsDrawBar(area, context, *appt, row.rect, row.userId);
    }
    if (area.drag.labels == DragLabels::None) return;
    for (Appointment* appt : appointments) ViewDrawDragTimeLabels(area, context, *appt, 0, row.userId);
}

}  // namespace

std::optional<int32_t> UserRowTop(const CalendarArea& area, int32_t position) {
    DynArray<TreeNode> nodes = UserNodes(area);
    // Changes a copy of the tree, not the user. The position counts from 1 and must be that of an
    // existing user. For rows of 20, 30 and 25 pixels, position 3 gives 50.
    nodes[position - 1].shown = true;
    int64_t top = 0;
    for (const TreeRow& row : TreeListRows(nodes)) {
        if (row.node == position - 1) return Saturate<int32_t>(top);
        top += UserRowHeight(area, area.users.all[row.node]);
    }
    // The walk never reached the user, as happens below a folded or hidden parent.
    return std::nullopt;
}

void UserRowsDrawView(CalendarArea& area, DrawContext& context) {
    const bool showsLinks = area.options.userRowLinks;
    if (showsLinks) LinkDisarmWithoutControl(area);
    SideTableLayoutColumns(area);
    LayoutRows(area);
    // Before the scale, so that the grid lines are drawn over the backgrounds.
    FillBackgrounds(area, context);
    TimelineDrawScale(area, context);
    area.layout.visible = LayoutVisibleRange(area);
    const TimelineDays days = TimelineDaysInSight(area);
    // The end of the days in sight is exclusive, so the last day is the one before it.
    const DateTimeSpan daysInSight = SpanOfDays(TimelineDate(area, days.first), TimelineDate(area, days.end - 1));
    for (const TaskRow& row : RowsInSight(area)) DrawRow(area, context, row, daysInSight);
    if (showsLinks) GanttDrawLinks(area, context);
    // After the bars, unlike in the chart, so the table covers what reaches into it.
    if (area.options.sideTableWidth > 0) SideTableDraw(area, context);
    if (showsLinks) LinkDrawPreview(area, context);
}

}  // namespace velto
