// Splitters, column edges, the time marker, the zoom and the scroll bars inside month cells.
#include "interaction/layout_drags.h"

#include <cmath>

#include "interaction/hit_test.h"
#include "interaction/scrolling.h"
#include "model/calendars.h"
#include "views/day_cells.h"
#include "views/layout.h"
#include "views/linked_areas.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"
#include "views/timeline/scale.h"

namespace velto {
namespace {

// Runs the drags that resize parts of the layout, move the time marker, zoom a timeline or scroll
// the list in a month cell. A drag notes the sizes at the press and gives the tracking loop a step
// to run for the pointer. The steps reckon from the press and not from the step before, so
// rounding does not add up. Events and redraws can change the area between steps, so columns and
// cells are found again by id or date, and a step answers false when its object is gone.
constexpr float kSmallestContent = 100;  // what a splitter leaves of it
constexpr int32_t kNarrowestSideTable = 10;
constexpr int32_t kLowestAllDayBand = 40;
constexpr int32_t kBandResizedValue = 1;

constexpr double kZoomDeadZone = 0.05;
constexpr int32_t kFewDays = 10;
constexpr double kFewDaysZoomOutGain = 4;

struct DraggedSize {
    int32_t atPress = 0;
    int32_t least = 0;
    int32_t most = 0;  // wins when it is below the least
};

int32_t SizeAfter(const DraggedSize& size, float movement) {
    // Added in 64 bits and then brought back into range, so a huge movement cannot overflow.
    const int32_t wanted = Saturate<int32_t>(int64_t{size.atPress} + Truncate(movement));
    // The upper limit is applied last. In an area 105 wide the side table may take 5, which is
    // below its least width of 10, and the result is 5. std::clamp is undefined for such crossed
    // limits.
    return std::min(std::max(wanted, size.least), size.most);
}

int32_t MarkerValue(const CalendarArea& area) {
    return static_cast<int32_t>(area.options.timeMarker);
}

// A time grid draws the marker across all its days, so there the marker keeps its date and only its time
// follows the pointer.
void MoveTimeMarkerTo(CalendarArea& area, PointF point) {
    DateTimeSpan moment = EventAtPoint(area, point, 0).span;
    // Where the point has no date the marker stays put and no event is fired.
    if (!DateIsSet(moment.startDate)) return;
    if (!ViewIsTimeline(area.view.kind)) {
        // With the marker on the 5th and the pointer at 14:00 in the column of the 7th, the result
        // is 14:00 on the 5th.
        const Timestamp start =
            DateToSeconds(DateFromSeconds(CurrentTimeMarked(area.options)).date, moment.startSeconds);
        moment = SpanFromTimes(start, start);
    }
    // Set before the event, whose value is read back from the option.
    area.options.timeMarker = moment.start;
    AreaFireEvent(area, AreaEvent::MarkerMoved, {MarkerValue(area), moment});
}

// `pull` is the movement as a share of the content's width.
int32_t ZoomedDays(int32_t days, double pull) {
    // A short range would hardly grow at a plain share. At 5 days a pull of -0.25 becomes a share
    // of -1 and gives 10 days, while 20 days at the same pull become 25.
    const double gain = pull < 0 && days < kFewDays ? kFewDaysZoomOutGain : 1;
    const double share = std::clamp(pull * gain, -1.0, 1.0);
    // The dead zone is tested after the gain, so below 10 days an outward pull of 0.0125 is
    // already enough. A share of 1 would leave 0 days, which the lower limit raises to 1; a share
    // of -1 at most doubles them.
    return std::clamp(std::abs(share) < kZoomDeadZone ? days : Truncate(days - days * share), 1, kMostDisplayedDays);
}

// The moment that was under the press stays under it, so the zoom goes in and out about what the user took hold of.
void ShowDays(CalendarArea& area, int32_t days, Timestamp pressed, float x) {
    area.view.visibleDays = days;
    // The range grows to hold the visible days but does not shrink when zooming back in.
    area.view.dayCount = std::max(area.view.dayCount, days);
    // Comes after the day counts, so that the moment is placed by the new scale.
    TimelineScrollMomentTo(area, pressed, x);
    AreaRequestRedraw(area, RedrawReason::WhileTracking);
    AreaSyncLinked(area);
}

// A timeline whose content gets wider or narrower gets another scale; it goes on showing from the same moment.
template <class Change>
void KeepFirstMoment(CalendarArea& area, Change change) {
    const bool timeline = ViewIsTimeline(area.view.kind) && !area.layout.content.empty();
    // Must be read before the change, while the old scale still holds. An empty content has no
    // left edge to measure from, so it is left out.
    const Timestamp first = timeline ? TimelineMomentAtX(area, area.layout.content.left) : 0;
    change();
    if (!timeline) return;
    // The new scale has to exist before the moment can be scrolled back to the left edge.
    LayoutArea(area);
    TimelineScrollMomentTo(area, first, area.layout.content.left);
}

void DragCellThumb(CalendarArea& area, const Press& press, const DayCell& pressed) {
    // A copy, because the day cells can be rebuilt during the drag and `pressed` would no longer
    // be valid.
    const DayCell atPress = pressed;
    // A list 600 high on a track of 200 moves 3 for each pixel, so 10 pixels scroll it by 30. The
    // lower limit of 1 keeps a track without height from dividing by zero.
    const double listPerPixel = atPress.usedListHeight / std::max(atPress.scrollTrack.height(), 1.0f);
    TrackAndRedraw(area, press, Follow::Movement, [&](PointF pointer) {
        DayCell* cell = DayCellsFindDate(area.layout.dayCells, atPress.date);
        if (cell) ScrollCellTo(*cell, atPress.scrollOffset + (pointer.y - press.point.y) * listPerPixel);
        return cell != nullptr;
    });
}

}  // namespace

void DragSideTableSplitter(CalendarArea& area, const Press& press) {
    // Never negative, even when the whole area is narrower than the content's least width.
    const int32_t widest = std::max(Truncate(area.layout.area.width() - kSmallestContent), 0);
    const DraggedSize width{area.options.sideTableWidth, kNarrowestSideTable, widest};
    CursorSelect(area.input.cursors, CursorId::SizeHorizontal);
    TrackAndRedraw(area, press, Follow::Horizontal, [&](PointF pointer) {
        KeepFirstMoment(area, [&] { area.options.sideTableWidth = SizeAfter(width, pointer.x - press.point.x); });
        AreaSyncLinked(area);
        return true;
    });
    // Left as a mark, which InputMouseDown turns into a redraw once the press is over.
    area.marks.redraw = true;
}

void DragAllDaySplitter(CalendarArea& area, const Press& press) {
    const RectF& band = area.layout.allDayBand;
    // Measured from the band's top, because the band and the content share this height. With the
    // top at 50 and the content's bottom at 450, the band can grow to 300.
    const int32_t highest = std::max(Truncate(area.layout.content.bottom - band.top - kSmallestContent), 0);
    const DraggedSize height{Truncate(band.height()), kLowestAllDayBand, highest};
    CursorSelect(area.input.cursors, CursorId::SizeVertical);
    TrackAndRedraw(area, press, Follow::Vertical, [&](PointF pointer) {
        area.options.allDayBandHeight = SizeAfter(height, pointer.y - press.point.y);
        // Fired at each step and not only at the release, with the new height already set.
        AreaFireEvent(area, AreaEvent::AllDayBandResized, {kBandResizedValue});
        return true;
    });
}

bool DragColumnWidth(CalendarArea& area, const Press& press) {
    const AreaColumn* pressed = ColumnEdgeAtPoint(area, press.point);
    if (!pressed) return false;
    // The id outlives the column's address, which can change while the drag runs.
    const int32_t id = pressed->id;
    const DraggedSize width{pressed->width, std::max(pressed->minimumWidth, 0),
                            Truncate(area.layout.sideTable.width())};
    CursorSelect(area.input.cursors, CursorId::SizeHorizontal);
    TrackAndRedraw(area, press, Follow::Horizontal, [&](PointF pointer) {
        AreaColumn* column = AreaFindColumn(area, id);
        if (column) column->width = SizeAfter(width, pointer.x - press.point.x);
        return column != nullptr;
    });
    // True even if the column vanished on the way: the press is used up, and the caller must not
    // start a zoom with it.
    return true;
}

void DragTimeMarker(CalendarArea& area, const Press& press) {
    // The movement is added to the line's own place, so the marker does not jump to a pointer that
    // took its handle off centre. With the line at 300 and a press at 304, a pointer at 324 puts
    // it at 320.
    const float line = area.layout.currentTimePosition;
    AreaFireEvent(area, AreaEvent::MarkerDragStarted, {MarkerValue(area)});
    TrackAndRedraw(area, press, Follow::Movement, [&](PointF pointer) {
        const RectF& content = area.layout.content;
        // The other coordinate is pinned to the content's edge, so drifting off sideways does not
        // lose the date.
        MoveTimeMarkerTo(area, ViewIsTimeline(press.view) ? PointF{line + pointer.x - press.point.x, content.top}
                                                          : PointF{content.left, line + pointer.y - press.point.y});
        return true;
    });
    AreaFireEvent(area, AreaEvent::MarkerDragEnded, {MarkerValue(area)});
    area.marks.redraw = true;
}

void DragHeaderZoom(CalendarArea& area, const Press& press) {
    const double width = Truncate(area.layout.content.width());
    // A press left of the content belongs to the side table's header, and the width divides the
    // movement below.
    if (press.point.x < area.layout.content.left || width < 1) return;
    const ViewSettings& view = area.view;
    // Without a number of visible days the whole range counts as shown.
    const int32_t days = view.visibleDays > 0 ? std::min(view.visibleDays, view.dayCount) : view.dayCount;
    // Taken before the zoom, as AreaReloadIfRangeMoved needs the old range to compare with.
    const DateTimeSpan range = LayoutDisplayedRange(area);
    const Timestamp pressed = TimelineMomentAtX(area, press.point.x);
    // ShowDays asks for the redraw itself, so the plain TrackPointer is enough.
    TrackPointer(area, press, Follow::Horizontal, [&](PointF pointer) {
        ShowDays(area, ZoomedDays(days, (pointer.x - press.point.x) / width), pressed, press.point.x);
        return true;
    });
    area.marks.redraw = true;
    // Once, at the release: more days are shown, and the host fills them.
    AreaReloadIfRangeMoved(area, range);
}

void DragCellScroller(CalendarArea& area, const Press& press, DayCell& cell) {
    if (RectContainsPoint(cell.scrollThumb, press.point)) return DragCellThumb(area, press, cell);
    // A page is as much of the list as the track is high.
    const float page = cell.scrollTrack.height();
    if (press.point.y < cell.scrollThumb.top) ScrollCellTo(cell, cell.scrollOffset - page);
    if (press.point.y > cell.scrollThumb.bottom) ScrollCellTo(cell, cell.scrollOffset + page);
}

}  // namespace velto
