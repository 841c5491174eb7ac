// The parts of an area, cut from its rectangle one after another, and the scroll bars around them.
#include "views/layout.h"

#include "platform/metrics.h"
#include "views/lanes.h"
#include "views/ruler_labels.h"

namespace velto {
namespace {

// Divides layout.area into header, side table, ruler, all-day band and content, and decides which
// scroll bars show. LayoutArea runs the steps in a fixed order: the lanes give the row counts,
// these and the options give the bars, and the Cut functions then shrink layout.content in turn,
// where the next one starts. Results pass on through the area itself, so a step moved forward
// would read rectangles that an earlier layout left there.
constexpr float kMonthHeaderHeight = 40;  // until the month grid has measured its title
constexpr float kNarrowestRulerLabel = 30;
constexpr float kRulerPadding = 4;
constexpr float kLowestFittedBand = 40;

// The user columns draw the bars of one page of users, and the band fits those.
int32_t AllDayRowsInSight(const CalendarArea& area) {
    if (area.view.kind != ViewKind::UserColumns) return area.layout.shown.allDayRows;
    const int32_t perPage = std::max(area.view.usersPerPage, 1);
    int32_t rows = 0;
    int32_t drawn = 0;
    // firstUser counts from 1, and hidden users take no place on the page: from user 2 with two
    // per page and user 3 hidden, users 2 and 4 are measured.
    for (int32_t index = std::max(area.scroll.firstUser, 1) - 1; index < area.users.all.count && drawn < perPage;
         ++index) {
        const AreaUser& user = area.users.all[index];
        if (!user.visible) continue;
        ++drawn;
        rows = std::max(rows, user.allDayRows);
    }
    return rows;
}

// With one row to spare where the user can draw new appointments.
float AllDayContentHeight(const CalendarArea& area) {
    // createByDragging adds 1 as a number, so three rows with it take 80 pixels. With neither rows
    // nor dragging this is 0, and CutAllDayBand makes no band, even if a fixed height is set.
    return ToFloat(double{kAllDayRowHeight} * (AllDayRowsInSight(area) + area.options.createByDragging));
}

float RulerWidth(CalendarArea& area) {
    if (!area.options.showRuler) return 0;
    if (ViewIsTimeGrid(area.view.kind)) {
        return std::max(TimeGridLayoutRulerLabels(area), kNarrowestRulerLabel) + kRulerPadding;
    }
    // The day rows repeat their first column between the users.
    return area.view.kind == ViewKind::DayRows && !area.columns.empty() ? ToFloat(area.columns[0].width) : 0;
}

float HeaderHeight(const CalendarArea& area) {
    const AreaOptions& options = area.options;
    const ViewKind kind = area.view.kind;
    if (kind == ViewKind::Month) return kMonthHeaderHeight;
    if (!options.showHeader) return 0;
    double height = options.firstHeaderHeight;
    if (ViewHasUsers(kind) || ViewIsTimeline(kind)) height += options.secondHeaderHeight;
    if (kind == ViewKind::DayRows || (ViewIsTimeline(kind) && options.extraScaleRow))
        height += options.thirdHeaderHeight;
    return ToFloat(height);
}

// ---- Which scroll bars show ----

bool NeedsHorizontalBar(const CalendarArea& area) {
    const ViewSettings& view = area.view;
    if (ViewScrollsDays(view.kind)) return view.visibleDays != 0 && view.visibleDays < view.dayCount;
    if (view.kind == ViewKind::UserColumns) return area.users.all.count > view.usersPerPage;
    return view.kind != ViewKind::DayRows || area.users.all.count != view.usersPerPage;
}

bool NeedsVerticalBar(const CalendarArea& area, float heightForRows) {
    if (ViewIsTimeGrid(area.view.kind)) {
        // A band of fixed height may be too low for its rows, and its own bar shows only together
        // with the vertical one (see PlaceScrollBars).
        return area.view.visibleSeconds < kSecondsPerDay || area.options.allDayBandHeight != 0;
    }
    return area.view.kind != ViewKind::UserRows || ToFloat(UserRowsTotalHeight(area)) > heightForRows;
}

// The horizontal bar is settled first because it takes height from the rows; the width of the
// vertical bar is not weighed in return. The options that forbid scrolling win over bars that
// always show.
void ChooseScrollBars(CalendarArea& area, float thickness) {
    const AreaOptions& options = area.options;
    const ViewKind kind = area.view.kind;
    AreaScroll& scroll = area.scroll;
    const bool always = !options.scrollBarsOnDemand;
    const bool hasBars = !area.form.offscreen && kind != ViewKind::Month;

    const bool sideways =
        hasBars && !options.noHorizontalScroll && kind != ViewKind::Day && kind != ViewKind::MonthRows;
    scroll.horizontalBar.shown = sideways && (always || NeedsHorizontalBar(area));
    scroll.sideTableBar.shown = sideways && ViewHasRows(kind);
    // All blocks fit, and without a bar there would be no way back to the first.
    if (sideways && kind == ViewKind::DayRows && !scroll.horizontalBar.shown) scroll.firstUser = 1;

    // layout.inner still holds the last layout here, so the room is worked out from the whole
    // area: 600 high with a header of 40 and a bar of 17 leaves 543, and user rows of 550 in all
    // then need the vertical bar.
    const float height = area.layout.area.height() - HeaderHeight(area) - (scroll.horizontalBar.shown ? thickness : 0);
    scroll.verticalBar.shown = hasBars && !options.noVerticalScroll && (always || NeedsVerticalBar(area, height));
}

// ---- The parts; each takes its room from the content ----

void CutScrollBarsAndHeader(CalendarArea& area, float thickness) {
    AreaLayout& layout = area.layout;
    layout.inner = layout.area;
    if (area.scroll.verticalBar.shown) layout.inner.right -= thickness;
    if (area.scroll.horizontalBar.shown) layout.inner.bottom -= thickness;
    layout.header = layout.content = layout.inner;
    layout.content.top = layout.header.bottom = layout.area.top + HeaderHeight(area);
}

void CutSideTable(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    layout.sideTable = layout.sideTableSplitter = {};
    if (!ViewHasRows(area.view.kind)) return;
    const float edge = layout.content.left += ToFloat(area.options.sideTableWidth);
    layout.sideTable = layout.inner;
    layout.sideTable.right = edge;
    if (area.options.sideTableWidth <= 0) return;
    // Centred on the edge, so 198 to 202 for an edge at 200. It reaches down to the area's bottom
    // and so also parts the side table's scroll bar from the main one.
    layout.sideTableSplitter = {layout.area.top, edge - kSplitterThickness / 2, edge + kSplitterThickness / 2,
                                layout.area.bottom};
}

void CutWeekColumn(CalendarArea& area) {
    if (area.view.kind != ViewKind::Month || !area.options.showWeekColumn) return;
    area.layout.content.left += area.options.weekColumnWidth;
}

void CutRuler(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    layout.rulerWidth = RulerWidth(area);
    layout.ruler = {};
    if (!ViewIsTimeGrid(area.view.kind)) return;
    layout.ruler = layout.content;
    layout.ruler.bottom = layout.area.bottom;
    if (area.options.rulerSide == RulerSide::Left) {
        // Assigned from right to left: the content gives up the width first, and the ruler, still
        // a copy of the old content, then ends at the content's new edge.
        layout.ruler.right = layout.content.left += layout.rulerWidth;
    } else {
        layout.ruler.left = layout.content.right -= layout.rulerWidth;
    }
}

// The splitter also parts the band's scroll bar from the one below it.
void CutAllDayBand(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    const float needed = AllDayContentHeight(area);
    const bool fixed = area.options.allDayBandHeight != 0;
    layout.allDayBand = layout.allDaySplitter = {};
    if (!ViewIsTimeGrid(area.view.kind) || !area.options.showAllDayBand || needed <= 0) return;

    // The content has already lost the ruler's width, so the band lies beside the ruler's column
    // and not over it.
    RectF& band = layout.allDayBand = layout.content;
    // A fixed height is taken as it is; a fitted one is at least 40, which a single row of 20
    // without dragging gets too.
    band.bottom = band.top + (fixed ? ToFloat(area.options.allDayBandHeight) : std::max(needed, kLowestFittedBand));
    const float barWidth = layout.area.right - layout.inner.right;
    layout.allDaySplitter = {band.bottom + 1, band.left, band.right + barWidth, band.bottom + 1 + kSplitterThickness};
    layout.ruler.top = layout.content.top = layout.allDaySplitter.bottom;
}

void PlaceScrollBars(CalendarArea& area, float thickness) {
    const AreaLayout& layout = area.layout;
    const RectF& whole = layout.area;
    AreaScroll& scroll = area.scroll;
    const float left = whole.right - thickness;
    const float top = whole.bottom - thickness;
    scroll.allDayBar.shown = scroll.verticalBar.shown && !layout.allDayBand.empty();
    scroll.allDayBar.rect = {whole.top, left, whole.right, layout.allDayBand.bottom};
    scroll.verticalBar.rect = {layout.allDaySplitter.empty() ? whole.top : layout.allDaySplitter.bottom, left,
                               whole.right, layout.inner.bottom};
    // In the views with rows, the 1 added here and the 1 taken off below leave two pixels between
    // the bars at the side table's edge.
    scroll.horizontalBar.rect = {top, ViewHasRows(area.view.kind) ? layout.content.left + 1 : whole.left,
                                 layout.inner.right, whole.bottom};
    scroll.sideTableBar.rect = {top, layout.sideTable.left, layout.sideTable.right - 1, whole.bottom};
}

}  // namespace

void LayoutArea(CalendarArea& area) {
    const float thickness = ToFloat(SystemScrollBarThickness());
    LayoutAssignLanes(area);
    ChooseScrollBars(area, thickness);
    CutScrollBarsAndHeader(area, thickness);
    CutSideTable(area);
    CutWeekColumn(area);
    CutRuler(area);
    CutAllDayBand(area);
    PlaceScrollBars(area, thickness);
}

// A user without lanes still gets one: at a line height of 20 with free space of 10, no lanes give
// 30 and three give 70.
int32_t UserLanesHeight(const CalendarArea& area, const AreaUser& user, int32_t lineHeight) {
    const int32_t freeSpace = area.options.createByDragging ? area.options.rowFreeSpace : 0;
    return Saturate<int32_t>(int64_t{lineHeight} * std::max(user.laneCount, 1) + freeSpace);
}

int32_t UserRowHeight(const CalendarArea& area, const AreaUser& user) {
    return user.rowHeight != 0 ? user.rowHeight : UserLanesHeight(area, user, area.options.lineHeight);
}

int32_t UserRowsTotalHeight(const CalendarArea& area) {
    // Summed in 64 bits and capped at the end, so that many tall rows give the largest int32_t and
    // not a negative height.
    int64_t total = 0;
    for (const AreaUser& user : area.users.all) total += UserRowHeight(area, user);
    return Saturate<int32_t>(total);
}

}  // namespace velto
