// Users as columns, each split into the same days.
#include "render/shapes.h"
#include "views/labels.h"
#include "views/layout.h"
#include "views/time_grid/backdrop.h"
#include "views/time_grid/columns.h"
#include "views/time_grid/ruler.h"

namespace velto {
namespace {

// A user's rectangle starts with a gutter for their ruler; the first user's lies left of the content.
float GutterWidth(const CalendarArea& area) {
    // Without a ruler for each user this is 0: a user's rectangle and the rectangle of their days
    // then coincide, and UserColumnDrawRuler draws nothing.
    return area.options.rulerPerUser ? area.layout.rulerWidth : 0;
}

// Places all visible users from the first shown one on, and returns those of the page.
DynArray<AreaUser*> LayOutUsers(CalendarArea& area) {
    const AreaLayout& layout = area.layout;
    const int32_t perPage = std::max(area.view.usersPerPage, 1);
    // The first gutter lies outside the content, so its width is added before dividing. With a
    // content 760 wide, a gutter of 40 and 4 users per page, each gets 800 / 4 = 200: the first
    // starts 40 left of the content and the fourth ends at its right edge.
    const float width = area.options.dayWidth = (layout.content.width() + GutterWidth(area)) / ToFloat(perPage);
    DynArray<AreaUser*> page;
    float left = layout.content.left - GutterWidth(area);
    // `firstUser` counts from 1, and anything lower is taken as 1. Visible users past the page
    // still get a rectangle, further to the right, but are not returned and so get no day cells
    // here.
    for (int32_t index = std::max(area.scroll.firstUser, 1) - 1; index < area.users.all.count; ++index) {
        AreaUser& user = area.users.all[index];
        if (!user.visible) continue;
        user.rect = {layout.area.top, left, left + width, layout.content.bottom};
        left += width;
        if (page.count < perPage) ArrayAppend(page, &user);
    }
    return page;
}

RectF DaysRect(const CalendarArea& area, const AreaUser& user) {
    return {user.rect.top, user.rect.left + GutterWidth(area), user.rect.right, user.rect.bottom};
}

// Appends to the user's cells, which must be empty beforehand. If the days would be too narrow
// none are added: the user keeps a background and separator, but DrawColumns then has no place for
// their appointments.
void LayOutDays(const CalendarArea& area, AreaUser& user) {
    const RectF days = DaysRect(area, user);
    const int32_t count = std::clamp(area.view.daysPerUser, 1, kMostDisplayedDays);
    const float width = days.width() / ToFloat(count);
    if (width < kNarrowestUserDay) return;
    for (int32_t index = 0; index < count; ++index) {
        // Without a gutter, starting the first day one pixel in keeps it off the separator on the
        // edge shared with the user to the left. The last day ends at the rectangle's own edge, so
        // that rounding in the division leaves no gap.
        const float left = days.left + (index == 0 ? 1 : ToFloat(index) * width);
        const float right = index == count - 1 ? days.right : left + width;
        ArrayAppend(user.dayCells, {.rect = {days.top, left, right, days.bottom},
                                    .date = DateAddDays(area.layout.displayed.startDate, index)});
    }
}

void DrawDayHeader(const CalendarArea& area, DrawContext& context, const AreaUser& user, const DayCell& day,
                   const MarkedDay* marked) {
    const RectF header = TimeGridSecondHeaderRow(area, day.rect);
    // Clipped to the user's width, not the day's, so a long text may run over the user's other
    // days but not into another user.
    DrawClipRect(context, ColumnAcross(user.rect, header));
    if (area.options.userTextHeaders) {
        UserDrawHeaderText(area, context, user, user.secondText, header);
    } else {
        ViewDrawDayHeader(area, context, day.date, header, marked);
    }
}

void DrawDay(const CalendarArea& area, DrawContext& context, const AreaUser& user, const DayCell& day) {
    // DrawDayHeader leaves the clip on the header row, so it is widened again here, or the next
    // day's fills would be cut away.
    DrawClipRect(context, user.rect);
    const MarkedDay* marked = MarkedDayFind(area, day.date);
    if (marked && marked->fill) DrawFillRect(context, day.rect, *marked->fill);
    for (const TimeHighlight& highlight : user.highlights) {
        if (TimeHighlightAppliesOn(highlight, day.date)) TimeHighlightDraw(area, context, highlight, day.rect);
    }
    if (area.options.showHeader) DrawDayHeader(area, context, user, day, marked);
}

void DrawDaySeparator(const CalendarArea& area, DrawContext& context, const DayCell& day) {
    const RectF& content = area.layout.content;
    const Pen pen{area.colors.minorGrid};
    const float x = day.rect.right;
    const bool header = area.options.showHeader;
    // With a header the line comes in two pieces that leave out the splitter just above the
    // content; without one it runs unbroken from the header's top.
    if (header) {
        DrawLine(context, {x, TimeGridSecondHeaderRow(area, day.rect).top}, {x, content.top - kSplitterThickness}, pen);
    }
    DrawLine(context, {x, header ? content.top : area.layout.header.top}, {x, content.bottom}, pen);
}

void DrawNameAndSeparators(const CalendarArea& area, DrawContext& context, const AreaUser& user) {
    const RectF& rect = user.rect;
    // The last day is left out because the user separator goes on its right edge. Without day
    // cells the bound is -1 and the loop does nothing.
    for (int32_t index = 0; index < user.dayCells.count - 1; ++index) {
        DrawDaySeparator(area, context, user.dayCells[index]);
    }
    DrawLine(context, {rect.right, rect.top}, {rect.right, rect.bottom}, {area.colors.userSeparator});
    if (area.options.showHeader) UserDrawHeaderText(area, context, user, user.name, TimeGridFirstHeaderRow(area, rect));
}

}  // namespace

void UserColumnsDraw(CalendarArea& area, DrawContext& context) {
    area.scroll.days = {};
    const DynArray<AreaUser*> page = LayOutUsers(area);
    for (AreaUser* user : page) {
        LayOutDays(area, *user);
        // DrawDay narrowed the clip to the previous user, which would hide this one's background.
        DrawClipRect(context, area.layout.area);
        UserFillBackground(area, context, *user, DaysRect(area, *user), area.layout.header.top);
        for (const DayCell& day : user->dayCells) DrawDay(area, context, *user, day);
    }
    // Lines and names wait until the whole page is filled: a user's separator lies on the next
    // user's left edge, where a later background could cover it.
    DrawClipRect(context, area.layout.inner);
    for (const AreaUser* user : page) DrawNameAndSeparators(area, context, *user);
}

// DrawRulers calls this for the places after the first, whose ruler it has already drawn from the
// layout.
void UserColumnDrawRuler(const CalendarArea& area, DrawContext& context, const AreaUser& user) {
    if (GutterWidth(area) <= 0) return;
    const AreaLayout& layout = area.layout;
    // With a gutter of 40 and a user starting at 260, the ruler spans 261 to 301, and the line at
    // 301 stands where the first day's cell begins.
    const float left = user.rect.left + 1;
    const float right = left + GutterWidth(area);
    TimeGridDrawRuler(area, context, {layout.content.top, left, right, layout.content.bottom}, user.zoneOffset);
    // Drawing the ruler changed the clip. Set to the user again, it also trims the line, which is
    // given the whole area's height.
    DrawClipRect(context, user.rect);
    DrawLine(context, {right, layout.area.top}, {right, layout.area.bottom}, {area.colors.separator});
    DrawTextBox(context, user.timeZone, {layout.header.top, left, right - 1, layout.header.bottom},
                StyleResolve(area, TextElement::Labels), user.nameColor, {.horizontal = HAlign::Center, .wrap = true});
}

}  // namespace velto
