// Day rows: backgrounds, the users' blocks and their bars.
#include "views/rows/day_rows.h"

#include "render/shapes.h"
#include "views/lanes.h"
#include "views/rows/date_rows.h"
#include "views/rows/hour_scale.h"
#include "views/rows/row_list.h"
#include "views/rows/side_table.h"
#include "views/shown.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// An appointment without a segment on the date falls back to lane 1, which keeps the lane within
// the range that counts from 1.
int32_t LaneOnDay(const Appointment& appt, CalDate date) {
    const AppointmentSegment* segment = SegmentOnDate(appt.segments, date);
    return segment ? segment->lane : 1;
}

constexpr DateRowUnit kDays{DateToDayNumber, DateAddDays, LaneOnDay, false};

void DrawHeaderLine(const CalendarArea& area, DrawContext& context) {
    const RectF& header = area.layout.header;
    DrawClipRect(context, area.layout.area);
    DrawLine(context, {header.left, header.bottom}, {header.right, header.bottom}, {area.colors.separator});
}

void DrawBackgrounds(const CalendarArea& area, DrawContext& context) {
    const RectF body = RowsBodyRect(area);
    DrawClipRect(context, body);
    DynArray<RectF> separators;
    for (const TaskRow& row : RowsInSight(area)) {
        // The height is the row's but the width is the body's, so the fill of a marked day runs
        // through the blocks of all users.
        const RectF strip{row.rect.top, body.left, body.right, row.rect.bottom};
        const MarkedDay* marked = MarkedDayFind(area, row.date);
        if (marked && marked->fill) DrawFillRect(context, strip, *marked->fill);
        ArrayAppend(separators, {strip.bottom, strip.left, strip.right, strip.bottom});
    }
    // The lines wait until all strips are filled. A line lies on the edge shared with the next
    // row, whose fill would otherwise paint over it.
    DrawLines(context, separators, {area.colors.separator});
}

// The first column once more, between two blocks.
void DrawRepeatedColumn(const CalendarArea& area, DrawContext& context, const RectF& gap) {
    // Needs at least one column.
    const AreaColumn& column = area.columns[0];
    SideTableDrawCells(area, context, column, gap, gap);
    DrawClipRect(context, gap);
    DrawLine(context, {gap.right - 1, gap.top}, {gap.right - 1, gap.bottom}, {area.colors.separator});
    if (area.options.showHeader) {
        // The title cell starts at the top of the area, so the title lands in the header above the
        // gap.
        const RectF withHeader{area.layout.area.top, gap.left, gap.right, gap.bottom};
        SideTableDrawTitle(area, context, column, withHeader, withHeader);
    }
}

void DrawUserAppointments(CalendarArea& area, DrawContext& context, const AreaUser& user) {
    const RectF& block = user.rect;
    // Bars stop short of the line that ends the block. With a block that ends at 400 they are cut
    // at 398.
    const RectF clip{block.top, block.left, block.right - kBlockEdgeWidth, block.bottom};
    for (Appointment* appt : ViewAppointmentsOfUser(area, user.id)) {
        for (const DateBar& bar : DateRowsBars(area, kDays, *appt)) {
            // Only the first and last parts use the appointment's own times. From 10:00 on one day
            // to 12:00 two days later, the parts run from 36000 to the end of the day, over the
            // full day, and from 0 to 43200.
            const int32_t start = bar.isFirst ? appt->span.startSeconds : 0;
            const int32_t end = bar.isLast ? appt->span.endSeconds : kLastSecondOfDay;
            DateRowsDrawBar(area, context, *appt, user.id, bar, DayRowsXOfTime(area, block, start),
                            DayRowsXOfTime(area, block, end), clip);
        }
    }
}

void DrawUserBlocks(CalendarArea& area, DrawContext& context) {
    const RectF& content = area.layout.content;
    const int32_t blockCount = std::max(area.view.usersPerPage, 1);
    const float gap = area.options.rulerPerUser ? std::max(area.layout.rulerWidth, 0.0f) : 0;
    // The gaps lie between blocks, so there is one fewer than blocks. A content width of 1000 with
    // three blocks and gaps of 50 gives (1000 - 100) / 3 = 300, and the blocks start at 0, 350 and
    // 700.
    const float width = (content.width() - ToFloat(blockCount - 1) * gap) / ToFloat(blockCount);
    // Blocks this narrow are not drawn. The users then keep the empty rectangles that the render
    // pass gave them, and the old scale stays in the options.
    if (width < 1) return;
    area.options.dayWidth = width;
    area.options.secondsPerPixel = ToFloat(DayRowsSecondsInSight(area)) / width;

    int32_t drawn = 0;
    // Positions count from 1. A hidden user is passed over without using up a block, so `drawn`
    // and `position` can drift apart. If the list ends early, the remaining blocks stay empty.
    for (int32_t position = std::max(area.scroll.firstUser, 1); drawn < blockCount; ++position) {
        AreaUser* user = ArrayAt(area.users.all, position);
        if (!user) break;
        if (!user->visible) continue;
        const float left = content.left + ToFloat(drawn) * (width + gap);
        if (drawn > 0 && gap > 0) DrawRepeatedColumn(area, context, {content.top, left - gap, left, content.bottom});
        ++drawn;
        // The last block ends exactly at the content's edge, so rounding leaves no strip there.
        // The rectangle must be set before the next two calls, which read it.
        user->rect = {content.top, left, drawn == blockCount ? content.right : left + width, content.bottom};
        if (area.options.showHeader) DayRowsDrawHourScale(area, context, *user);
        DrawUserAppointments(area, context, *user);
    }
}

}  // namespace

void DayRowsDrawView(CalendarArea& area, DrawContext& context) {
    area.layout.visible = LayoutVisibleRange(area);
    SideTableLayoutColumns(area);
    // Has to come before the drawing, since backgrounds and bars take their places from the rows.
    // The user blocks come last, so that bars lie over the fills and separators.
    DateRowsLayout(area, kDays);
    DrawBackgrounds(area, context);
    if (area.options.showHeader) DrawHeaderLine(area, context);
    SideTableDraw(area, context);
    DrawUserBlocks(area, context);
}

}  // namespace velto
