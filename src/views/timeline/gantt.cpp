// The rows of the Gantt chart, and the order in which it is drawn.
#include "views/timeline/gantt.h"

#include "render/shapes.h"
#include "views/rows/row_list.h"
#include "views/rows/side_table.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"
#include "views/timeline/bars.h"
#include "views/timeline/connectors.h"
#include "views/timeline/scale.h"
#include "views/timeline/tree.h"

namespace velto {
namespace {

// Turns the area's tasks into rows in tree order and paints the chart from them. GanttDrawView
// runs one pass: stale rows are rebuilt, the rows are stacked and placed, and the drawing steps
// then walk those in sight. The rows stay in area.layout.rows between passes and hold task ids, so
// a step that needs the task looks it up through TaskOf. A rebuild also writes hasChildren and
// rowPosition back to the tasks, where the fold boxes and the stripes read them.
constexpr float kRowFillAlpha = 0.5f;
constexpr Color16 kSelectedRow = ColorFromRgb(0x3875D7, kRowFillAlpha);
constexpr Color16 kMarqueeFill = ColorFromRgb(0xC6D6EF, 0.5f);
constexpr Color16 kMarqueeBorder = ColorFromRgb(0x316AC5);
constexpr float kExpandedIconInset = 3;
constexpr float kCollapsedIconInset = 5;

void GanttBuildRows(CalendarArea& area) {
    if (!RowsAreStale(area)) return;
    RowsRestart(area);
    const DynArray<Appointment*>& tasks = area.appointments.all();
    DynArray<TreeNode> nodes;
    for (const Appointment* task : tasks) {
        const CalendarSource* calendar = SourceFind(area, task->calendarId);
        // One node for each task, in the same order, because TreeRow::node is used below as an
        // index into tasks. A task whose calendar is not found counts as hidden, which hides its
        // descendants too.
        ArrayAppend(nodes,
                    {ToNumber(task->id), ToNumber(task->parentId), calendar && calendar->visible, task->expanded});
    }
    const DynArray<TreeRow> order = TreeListRows(nodes);
    for (int32_t index = 0; index < tasks.count; ++index) {
        // TreeListRows has filled in hasChildren by now. Resetting the position of all tasks
        // matters because order leaves out hidden and folded ones.
        tasks[index]->hasChildren = nodes[index].hasChildren;
        tasks[index]->rowPosition = 0;
    }
    for (const auto& [node, depth] : order) {
        ArrayAppend(area.layout.rows, {.task = tasks[node]->id, .depth = depth});
        // Read after the append, so the first row is 1 and 0 is left to mean no row.
        tasks[node]->rowPosition = area.layout.rows.count;
    }
}

// Only while the rows are up to date, so that none is left over from a removed task.
Appointment& TaskOf(const CalendarArea& area, const TaskRow& row) {
    return *ApptFindById(area, row.task);
}

// With a line height of 20, three users under the bar and a second span make 1 + 3 + 1 lines, or
// 100 pixels. Unless the mode is Fixed, texts of the side table can raise that, but never lower
// it.
int64_t RowHeight(const CalendarArea& area, const TaskRow& row) {
    const AreaOptions& options = area.options;
    Appointment& task = TaskOf(area, row);
    const int64_t lines = 1 + (options.usersUnderBars ? task.users.count : 0) + (task.showSecondSpan ? 1 : 0);
    const bool fitsTexts = options.rowHeightMode != RowHeightMode::Fixed;
    return std::max<int64_t>(lines * options.lineHeight, fitsTexts ? SideTableMeasureRowHeight(area, row, task) : 0);
}

void LayoutRows(CalendarArea& area) {
    RowsStack(area, [&](const TaskRow& row) { return RowHeight(area, row); });
    RowsPlace(area, area.scroll.rows, area.options.lineHeight);
    for (TaskRow& row : RowsInSight(area)) {
        const Appointment& task = TaskOf(area, row);
        if (!task.hasChildren) continue;
        const float left = SideTableTreeLeft(area, row) + (task.expanded ? kExpandedIconInset : kCollapsedIconInset);
        // RectF takes top, left, right, bottom. The box is one indent wide and as high as the row.
        row.expandBox = {row.rect.top, left, left + kTreeIndent, row.rect.bottom};
    }
}

void FillRows(const CalendarArea& area, DrawContext& context) {
    const RectF body = RowsBodyRect(area);
    DrawClipRect(context, body);
    for (const TaskRow& row : RowsInSight(area)) {
        const Appointment& task = TaskOf(area, row);
        const RectF strip{row.rect.top, body.left, body.right, row.rect.bottom};
        // Selection wins over the stripe. Positions count from 1, so the first, third and fifth
        // rows get the alternate colour.
        if (task.selected) {
            DrawFillRect(context, strip, kSelectedRow);
        } else if (task.rowPosition % 2 == 1) {
            DrawFillRect(context, strip, ColorWithAlpha(area.colors.alternateRow, kRowFillAlpha));
        }
    }
}

void DrawBars(CalendarArea& area, DrawContext& context) {
    for (const TaskRow& row : RowsInSight(area)) {
        Appointment& task = TaskOf(area, row);
        // An invisible task loses its bar but keeps its row, since the rows go by the visibility
        // of the calendar.
        if (task.visible) GanttDrawTask(area, context, task, row.rect);
    }
    if (area.drag.labels == DragLabels::None) return;
    // A second walk, so that no bar of a later row covers a label.
    for (const TaskRow& row : RowsInSight(area)) ViewDrawDragTimeLabels(area, context, TaskOf(area, row), 0, 0);
}

void DrawMarquee(const CalendarArea& area, DrawContext& context) {
    if (!area.drag.marquee) return;
    DrawClipRect(context, area.layout.inner);
    DrawRect(context, *area.drag.marquee,
             {.fill = kMarqueeFill, .stroke = Pen{kMarqueeBorder}, .edges = Edges::Aliased});
}

}  // namespace

DynArray<int32_t> GanttRowKeys(CalendarArea& area) {
    GanttBuildRows(area);
    DynArray<int32_t> keys;
    for (const TaskRow& row : area.layout.rows) ArrayAppend(keys, TaskOf(area, row).key);
    return keys;
}

void GanttDrawView(CalendarArea& area, DrawContext& context) {
    LinkDisarmWithoutControl(area);
    SideTableLayoutColumns(area);
    GanttBuildRows(area);
    LayoutRows(area);
    TimelineDrawScale(area, context);
    // Taken after TimelineDrawScale, which may have clamped the scroll offset.
    area.layout.visible = LayoutVisibleRange(area);
    FillRows(area, context);
    SideTableDraw(area, context);
    DrawBars(area, context);
    GanttDrawLinks(area, context);
    DrawMarquee(area, context);
    LinkDrawPreview(area, context);
}

}  // namespace velto
