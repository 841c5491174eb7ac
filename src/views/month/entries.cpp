// The timed appointments in a cell of the month grid, as a list or as tiles.
#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/month/cell_scroll_bar.h"
#include "views/month/parts.h"
#include "views/shown.h"

namespace velto {
namespace {

// From an entry's top-left corner
constexpr RectF kDot{2, 2, 10, 10};
constexpr PointF kIconOffset{10, 2};
constexpr float kTextIndent = 12;

constexpr float kTextPadding = 2;
// Entries further than this below a list's lower edge count with the least height until they are scrolled
// nearer, so that a crowded day does not lay out hundreds of texts for the length of its scroll bar; a long text is
// measured no further down either.
constexpr float kMeasuredAhead = 500;

Color16 EntryTextColor(const Appointment& appt) {
    return appt.selected ? appt.colors.span.text : appt.colors.span.main;
}

void DrawSelectionAndDot(DrawContext& context, const Appointment& appt, const RectF& entry, Color16 dotColor) {
    if (appt.selected) DrawFillRect(context, entry, appt.colors.span.main);
    DrawEllipse(context, RectOffset(kDot, entry.left, entry.top), {.fill = dotColor});
}

// The room for the scroll bar is kept whether or not it shows.
RectF ListTextRect(const CalendarArea& area, const Appointment& appt, RectF entry) {
    entry.left += kTextIndent + PictureWidthSum(area, appt);
    entry.right -= area.options.monthCellScrollBars ? kCellScrollBarWidth : 0;
    return entry;
}

float EntryHeight(const CalendarArea& area, const Appointment& appt, const DayCell& cell) {
    const AreaOptions& options = area.options;
    float height = options.monthEntryHeight;
    const float reach = cell.scrollOffset + cell.listRect.height() + kMeasuredAhead - cell.usedListHeight;
    if (reach > 0) {
        const float width = ListTextRect(area, appt, cell.listRect).width();
        const float text = ApptBoxMeasureCaptionHeight(area, appt, width, reach);
        height = std::max(height, text + kTextPadding);
    }
    return options.monthEntryMaxHeight > 0 ? std::min(height, options.monthEntryMaxHeight) : height;
}

// Where each entry lies before scrolling.
DynArray<RectF> LayOutList(const CalendarArea& area, std::span<Appointment* const> appointments, DayCell& cell) {
    const RectF& list = cell.listRect;
    DynArray<RectF> entries;
    for (const Appointment* appt : appointments) {
        const float top = list.top + cell.usedListHeight;
        const float height = EntryHeight(area, *appt, cell);
        ArrayAppend(entries, {top, list.left, list.right, top + height});
        cell.usedListHeight += height;
    }
    cell.overflow = cell.usedListHeight > list.height();
    return entries;
}

void MonthViewDrawListEntry(CalendarArea& area, DrawContext& context, Appointment& appt, const RectF& entry,
                            const RectF& list) {
    const RectF inSight = RectIntersect(entry, list);
    if (inSight.empty()) return;
    RegionSetRect(ViewShapeToDraw(area, appt, 0).box, inSight);

    const SvgIdScope tag(context, appt.key);
    const Color16 color = EntryTextColor(appt);
    DrawClipRect(context, inSight);
    DrawSelectionAndDot(context, appt, entry, appt.colors.dot.value_or(color));
    ApptBoxDrawIcons(area, context, appt, {entry.left + kIconOffset.x, entry.top + kIconOffset.y}, std::nullopt,
                     appt.selected ? IconSet::Normal : IconSet::Black);
    ApptBoxDrawCaption(area, context, appt, ListTextRect(area, appt, entry), color, true);
}

void MonthViewDrawTile(CalendarArea& area, DrawContext& context, Appointment& appt, const RectF& column, float top) {
    const RectF tile = RectIntersect({top, column.left, column.right, top + area.options.monthEntryHeight}, column);
    if (tile.empty()) return;
    RegionSetRect(ViewShapeToDraw(area, appt, 0).box, tile);

    DrawClipRect(context, column);
    DrawSelectionAndDot(context, appt, tile, EntryTextColor(appt));
    const RectF text{tile.top, tile.left + kTextIndent, tile.right, tile.bottom};
    if (text.empty()) return;
    DrawClipRect(context, tile);
    ApptBoxDrawCaption(area, context, appt, text, EntryTextColor(appt));
}

// Empty when the bars have left no room, which gives a day with appointments the overflow icon.
RectF TakeRoomBelowBars(const CalendarArea& area, std::span<Appointment* const> appointments, DayCell& cell) {
    RectF room = cell.rect;
    room.top = MonthCellTopOfLane(area, cell, cell.barLanes);
    if (room.empty() && !appointments.empty()) cell.overflowIconShown = true;
    return room;
}

}  // namespace

void MonthViewDrawList(CalendarArea& area, DrawContext& context, std::span<Appointment* const> appointments,
                       DayCell& cell) {
    cell.listRect = TakeRoomBelowBars(area, appointments, cell);
    if (cell.listRect.empty()) return;
    const DynArray<RectF> entries = LayOutList(area, appointments, cell);
    MonthCellClampScroll(cell);
    for (int32_t index = 0; index < entries.count; ++index) {
        MonthViewDrawListEntry(area, context, *appointments[index], RectOffset(entries[index], 0, -cell.scrollOffset),
                               cell.listRect);
    }
    if (cell.overflow && area.options.monthCellScrollBars) MonthViewDrawCellScrollBar(context, cell);
}

// Tiles fill a column from top to bottom, and then the next one.
void MonthViewDrawTiles(CalendarArea& area, DrawContext& context, std::span<Appointment* const> appointments,
                        DayCell& cell) {
    const RectF room = TakeRoomBelowBars(area, appointments, cell);
    if (room.empty() || appointments.empty()) return;
    const float height = area.options.monthEntryHeight;
    const int32_t rows = std::max(Truncate(room.height() / height), 1);
    const float width = room.width() / ToFloat(CeilDivide(std::ssize(appointments), rows));
    for (int32_t index = 0; index < std::ssize(appointments); ++index) {
        const float left = room.left + ToFloat(index / rows) * width;
        MonthViewDrawTile(area, context, *appointments[index], {room.top, left, left + width, room.bottom},
                          room.top + ToFloat(index % rows) * height);
    }
}

}  // namespace velto
