// The bars of the all-day band.
#include <cmath>

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/lanes.h"
#include "views/layout.h"
#include "views/shown.h"
#include "views/time_grid/appointments.h"

namespace velto {
namespace {

constexpr float kArrowRoom = 8;
constexpr float kArrowTop = 4;
constexpr float kIconMargin = 2;
constexpr float kTextMargins = 6;  // left and right together, with the border
constexpr float kTextPadding = 8;  // above and below together

struct AllDayBar {
    Appointment* appt = nullptr;
    const GridDays* place = nullptr;
    DayRun days;               // those in sight; at least one
    bool fromEarlier = false;  // than the displayed range
    bool goesOn = false;
    int32_t height = 0;
    RectF rect;  // its top and bottom count from the top of the unscrolled band
};

// ---- Stacking ----

DayRun DaysInSight(const CalendarArea& area, DayRun days) {
    const RectF& content = area.layout.content;
    while (!days.empty() && days.front().rect.right <= content.left) days = days.subspan(1);
    while (!days.empty() && days.back().rect.left >= content.right) days = days.first(days.size() - 1);
    return days;
}

// The column through which a bar shows on one of its days. A user has only a share of a split day, so there
// the bar shows piece by piece.
RectF WindowOn(const CalendarArea& area, const AllDayBar& bar, const DayCell& day) {
    const RectF column = area.view.kind == ViewKind::SplitDays ? day.rect : DayRunBounds(bar.place->cells);
    return {area.layout.allDayBand.top, std::max(column.left, area.layout.content.left),
            std::min(column.right, area.layout.content.right), area.layout.allDayBand.bottom};
}

// Where the icons and the text go in the piece of the bar seen through a window; the first piece of a bar that comes
// from earlier leaves room for its arrow.
RectF TextRect(const AllDayBar& bar, const RectF& window, bool first) {
    const float left = std::max(bar.rect.left, std::trunc(window.left)) + (first && bar.fromEarlier ? kArrowRoom : 0);
    return {bar.rect.top, left, std::min(bar.rect.right, window.right), bar.rect.bottom};
}

// By the first piece in sight, where the text is narrowest.
int32_t AllDayMeasureBarHeight(const CalendarArea& area, const AllDayBar& bar) {
    if (!AreaWrapsBarTitles(area)) return kAllDayRowHeight;
    const RectF text = TextRect(bar, WindowOn(area, bar, bar.days.front()), true);
    const float width = text.width() - std::trunc(PictureWidthSum(area, *bar.appt)) - kTextMargins;
    return std::max(Truncate(ApptBoxMeasureCaptionHeight(area, *bar.appt, width) + kTextPadding), kAllDayRowHeight);
}

void PlaceEnds(const CalendarArea& area, AllDayBar& bar) {
    const DateTimeSpan& span = bar.appt->span;
    bar.fromEarlier = span.start < area.layout.displayed.start;
    bar.goesOn = span.end > area.layout.displayed.end;

    const float farLeft = area.layout.content.left - kOverhang;
    const float farRight = area.layout.content.right + kOverhang;
    const DayCell* first = DayRunFind(bar.days, span.startDate);
    const DayCell* last = DayRunFind(bar.days, span.endDate);
    bar.rect.left = first ? std::max(std::trunc(first->rect.left), farLeft) : farLeft;
    bar.rect.right = last ? std::min(std::trunc(last->rect.right), farRight) : farRight;
}

// A bar keeps the row of its lane on all its days, and no two bars of one row share a day. A row is as high as
// its highest bar, and never less than one bar: one that shows for two users then lies alike in both places.
void StackPlace(std::span<AllDayBar> bars) {
    const auto rowOf = [](const AllDayBar& bar) { return std::max(ApptFirstLane(*bar.appt), 1); };
    DynArray<int32_t> rowTops;  // from the band's top; the last is the bottom of the lowest row
    for (const AllDayBar& bar : bars) {
        const int32_t row = rowOf(bar);
        if (row >= rowTops.count && !ArraySetCount(rowTops, int64_t{row} + 1)) continue;
        rowTops[row] = std::max(rowTops[row], bar.height);
    }
    for (int32_t row = 1; row < rowTops.count; ++row) {
        rowTops[row] = Saturate<int32_t>(int64_t{rowTops[row - 1]} + std::max(rowTops[row], kAllDayRowHeight));
    }
    for (AllDayBar& bar : bars) {
        const int32_t* top = ArrayAt(rowTops, rowOf(bar));
        if (!top) continue;
        const int32_t bottom = Saturate<int32_t>(int64_t{*top} + bar.height);
        for (DayCell& day : bar.days) day.usedHeight = std::max(day.usedHeight, bottom);
        bar.rect.top = ToFloat(*top) + 1;
        bar.rect.bottom = ToFloat(bottom) - 1;
    }
}

DynArray<AllDayBar> StackBars(const CalendarArea& area, std::span<const GridDays> places) {
    DynArray<AllDayBar> bars;
    for (const GridDays& place : places) {
        const int32_t first = bars.count;
        for (Appointment* appt : place.appointments) {
            if (!appt->allDay) continue;
            AllDayBar bar{appt, &place, DaysInSight(area, DayRunOfSpan(place.cells, appt->span))};
            if (bar.days.empty()) continue;
            PlaceEnds(area, bar);
            bar.height = AllDayMeasureBarHeight(area, bar);
            ArrayAppend(bars, bar);
        }
        StackPlace(std::span(bars.begin() + first, bars.end()));
    }
    return bars;
}

// A band of fixed height scrolls until its lowest bar shows, and the spare row in which new ones are drawn.
void LimitScrolling(CalendarArea& area, std::span<const AllDayBar> bars) {
    float needed = 0;
    for (const AllDayBar& bar : bars) needed = std::max(needed, bar.rect.bottom + 1);
    if (area.options.createByDragging) needed += kAllDayRowHeight;
    const int32_t hidden = std::max(Truncate(needed - area.layout.allDayBand.height()), 0);
    ScrollOffset& scroll = area.scroll.allDayBand;
    scroll.maximum = area.options.allDayBandHeight != 0 ? hidden : 0;
    scroll.value = std::clamp(scroll.value, 0, scroll.maximum);
}

// ---- Drawing ----

DynArray<RectF> WindowsOf(const CalendarArea& area, const AllDayBar& bar) {
    DynArray<RectF> windows;
    for (const DayCell& day : area.view.kind == ViewKind::SplitDays ? bar.days : bar.days.first(1)) {
        ArrayAppend(windows, WindowOn(area, bar, day));
    }
    return windows;
}

void RecordBar(AppointmentShape& shape, const AllDayBar& bar, std::span<const RectF> windows) {
    for (const RectF& window : windows) {
        if (const RectF piece = RectIntersect(bar.rect, window); !piece.empty()) RegionInclude(shape.box, piece);
    }
    if (!bar.fromEarlier) shape.startHandle = BarStartHandle(bar.rect);
    if (!bar.goesOn) shape.endHandle = BarEndHandle(bar.rect);
}

void DrawInWindows(DrawContext& context, const RectF& rect, std::span<const RectF> windows, const ShapeStyle& style) {
    for (const RectF& window : windows) {
        DrawClipRect(context, window);
        DrawRect(context, rect, style);
    }
}

// Each piece of a bar that a split day shows bears the bar's icons and text, as each week row of the month does.
void DrawContents(const CalendarArea& area, DrawContext& context, const AllDayBar& bar,
                  std::span<const RectF> windows) {
    for (const RectF& window : windows) {
        const RectF rect = TextRect(bar, window, &window == &windows.front());
        const RectF piece = RectIntersect(bar.rect, window);
        if (piece.empty()) continue;
        BoxTexts texts{.clip = piece};
        (area.options.showTitles ? texts.title : texts.body) = rect;
        ApptBoxDrawText(area, context, *bar.appt, texts);
        ApptBoxDrawIcons(area, context, *bar.appt, {rect.left + kIconMargin, rect.top + kIconMargin}, texts.clip);
    }
}

void DrawArrows(const CalendarArea& area, DrawContext& context, const AllDayBar& bar, std::span<const RectF> windows) {
    const auto draw = [&](const ImageRecord& arrow, const RectF& window, float left) {
        DrawClipRect(context, window);
        DrawImage(context, arrow, ImageRectAt(arrow, {left, bar.rect.top + kArrowTop}));
    };
    const AreaIcons& icons = area.look.icons;
    if (bar.fromEarlier) draw(icons.arrowLeft, windows.front(), windows.front().left);
    if (bar.goesOn) draw(icons.arrowRight, windows.back(), windows.back().right - ToFloat(icons.arrowRight.width));
}

void AllDayDrawBar(CalendarArea& area, DrawContext& context, AllDayBar bar) {
    const RectF& band = area.layout.allDayBand;
    bar.rect = RectOffset(bar.rect, 0, band.top - ToFloat(area.scroll.allDayBand.value));
    if (RectIntersect(bar.rect, band).empty()) return;
    Appointment& appt = *bar.appt;
    const DynArray<RectF> windows = WindowsOf(area, bar);
    RecordBar(ViewShapeToDraw(area, appt, bar.place->userId()), bar, windows);

    const SvgIdScope tag(context, appt.key);
    const SpanColors& colors = appt.colors.span;
    DrawInWindows(context, bar.rect, windows,
                  {.fill = colors.body, .stroke = Pen{colors.main}, .corner = AreaCornerSize(area)});
    DrawContents(area, context, bar, windows);
    DrawArrows(area, context, bar, windows);
    if (appt.selected) DrawInWindows(context, bar.rect, windows, AllDaySelectionStyle(area));
}

}  // namespace

void AllDayDrawBand(CalendarArea& area, DrawContext& context, std::span<const GridDays> places) {
    const DynArray<AllDayBar> bars = StackBars(area, places);
    LimitScrolling(area, bars);
    for (const AllDayBar& bar : bars) AllDayDrawBar(area, context, bar);
}

}  // namespace velto
