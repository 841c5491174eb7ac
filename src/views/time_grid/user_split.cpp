// A day's column, split among the users.
#include "render/shapes.h"
#include "views/time_grid/backdrop.h"
#include "views/time_grid/columns.h"

namespace velto {
namespace {

// The area's highlights for every day are part of the background.
void FillHighlights(const CalendarArea& area, DrawContext& context, const AreaUser& user, CalDate date, RectF share) {
    // Highlights for this very date fill the full width of the share, so they join up from one
    // user to the next.
    for (const TimeHighlight& highlight : area.highlights) {
        if (highlight.date == date) TimeHighlightFill(area, context, highlight, share);
    }
    // `share` is a copy, so the shift does not reach the caller. It keeps the user's own
    // highlights off the separator at the left edge.
    share.left += 1;
    for (const TimeHighlight& highlight : user.highlights) {
        if (TimeHighlightAppliesOn(highlight, date)) TimeHighlightFill(area, context, highlight, share);
    }
}

void DrawShare(const CalendarArea& area, DrawContext& context, const AreaUser& user, CalDate date, const RectF& share) {
    FillHighlights(area, context, user, date, share);
    const RectF header = TimeGridSecondHeaderRow(area, share);
    UserFillBackground(area, context, user, share, header.top);
    if (area.options.showHeader) UserDrawHeaderText(area, context, user, user.name, header);
}

// Interrupted by the all-day splitter.
void AppendSeparator(const CalendarArea& area, DynArray<RectF>& lines, float x) {
    const AreaLayout& layout = area.layout;
    // A rectangle without width stands for a vertical line: x is kept, and each piece takes its
    // top and bottom from the part it crosses.
    const RectF line{0, x, x, 0};
    ArrayAppend(lines, ColumnAcross(line, layout.content));
    if (!layout.allDayBand.empty()) ArrayAppend(lines, ColumnAcross(line, layout.allDayBand));
    if (area.options.showHeader) ArrayAppend(lines, TimeGridSecondHeaderRow(area, line));
}

}  // namespace

void TimeGridDrawUserSplit(CalendarArea& area, DrawContext& context, const DayCell& day) {
    const auto users = std::ranges::count_if(area.users.all, &AreaUser::visible);
    // With nobody visible the width is set to 0, which avoids dividing by zero.
    const float width = users > 0 ? area.options.dayWidth / ToFloat(users) : 0;
    if (width < kNarrowestUserDay) return;

    const RectF inSight = RectIntersect(day.rect, ColumnAcross(area.layout.content, day.rect));
    DrawClipRect(context, inSight);
    DynArray<RectF> separators;
    int32_t placed = 0;
    for (AreaUser& user : area.users.all) {
        if (!user.visible) continue;
        const float left = day.rect.left + ToFloat(placed++) * width;
        const RectF share{day.rect.top, left, left + width, day.rect.bottom};
        // Added before the test for sight, so a share scrolled out of view still counts among the
        // user's days when DrawColumns gathers the places.
        ArrayAppend(user.dayCells, {.rect = share, .date = day.date});
        if (RectIntersect(share, inSight).empty()) continue;
        DrawShare(area, context, user, day.date, share);
        // `placed` already includes this share, so the last one gets no line. A day 300 wide with
        // three users has separators 100 and 200 from its left edge.
        if (placed < users) AppendSeparator(area, separators, share.right);
    }
    // Drawn after all the shares, as the next user's fills start on the same x as the line.
    DrawLines(context, separators, {area.colors.userSeparator});
}

}  // namespace velto
