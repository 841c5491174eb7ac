// The range and the look of a month cell's scroll bar.
#include "views/month/cell_scroll_bar.h"

#include "render/shapes.h"

namespace velto {
namespace {

// Limits a cell's scroll offset by the height that its entries use, and draws a track and thumb
// that show this offset to scale, so clamping has to come before drawing.
constexpr float kTrackMargin = 1;  // above and below
constexpr float kThumbMargin = 3;  // left and right
constexpr float kThumbCorner = 8;
constexpr Color16 kTrackColor = ColorFromRgb(0xF4F4F4, 0.5f);
constexpr Color16 kTrackEdgeColor = ColorFromRgb(0xF2F2F2, 0.8f);
constexpr Color16 kThumbColor = ColorFromRgb(0x7D7D7D, 0.5f);

RectF TrackOf(const RectF& list) {
    return {list.top + kTrackMargin, list.right - kCellScrollBarWidth, list.right, list.bottom - kTrackMargin};
}

}  // namespace

void MonthCellClampScroll(DayCell& cell) {
    // Measured by the track, which is 2 shorter than the list: entries of 400 over a track of 100
    // scroll up to 300. Without overflow the offset goes back to 0.
    cell.scrollMaximum = cell.overflow ? cell.usedListHeight - TrackOf(cell.listRect).height() : 0;
    cell.scrollOffset = cell.scrollOffset > 0 ? std::min(cell.scrollOffset, cell.scrollMaximum) : 0;
}

void MonthViewDrawCellScrollBar(DrawContext& context, DayCell& cell) {
    const RectF& list = cell.listRect;
    const RectF track = cell.scrollTrack = TrackOf(list);
    // With entries of 400 and a track of 100 this is 0.25, and the full offset of 300 puts the
    // thumb at 75 to 100, the track's end. The used height must not be 0.
    const float scale = track.height() / cell.usedListHeight;
    const float thumbTop = track.top + scale * cell.scrollOffset;
    cell.scrollThumb = {thumbTop, track.left + kThumbMargin, track.right - kThumbMargin,
                        thumbTop + scale * track.height()};

    DrawClipRect(context, list);
    DrawRect(context, {list.top, track.left, list.right, list.bottom}, {.fill = kTrackColor});
    DrawLine(context, {track.left, list.top}, {track.left, track.bottom}, {kTrackEdgeColor});
    DrawRect(context, cell.scrollThumb, {.fill = kThumbColor, .corner = kThumbCorner});
}

}  // namespace velto
