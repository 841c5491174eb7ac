// What lies behind and around the columns of a time grid.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// The background with the highlights of every day, and the title above the ruler.
void TimeGridDrawBackground(const CalendarArea& area, DrawContext& context);
// The borders and the horizontal lines.
void TimeGridDrawLines(const CalendarArea& area, DrawContext& context);

// The rest draw under the clip as it is, between the left and right edges of `column`.

// Returns the band that it has filled, cut to the content.
RectF TimeHighlightFill(const CalendarArea& area, DrawContext& context, const TimeHighlight& highlight,
                        const RectF& column);
// The band and its text.
void TimeHighlightDraw(const CalendarArea& area, DrawContext& context, const TimeHighlight& highlight,
                       const RectF& column);

// The user's colours over the content, the all-day band, and the header from `headerTop` down.
void UserFillBackground(const CalendarArea& area, DrawContext& context, const AreaUser& user, const RectF& column,
                        float headerTop);
void UserDrawHeaderText(const CalendarArea& area, DrawContext& context, const AreaUser& user, TextView text,
                        const RectF& box);

RectF TimeGridFirstHeaderRow(const CalendarArea& area, const RectF& column);
RectF TimeGridSecondHeaderRow(const CalendarArea& area, const RectF& column);

// The part of a column that lies level with `rows`.
inline RectF ColumnAcross(const RectF& column, const RectF& rows) {
    return {rows.top, column.left, column.right, rows.bottom};
}

}  // namespace velto
