// The bars of all-day appointments in the month grid.
#include <cmath>

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/month/parts.h"
#include "views/shown.h"

namespace velto {
namespace {

constexpr PointF kIconOffset{3, 2};
constexpr float kTextIndent = 5;  // after the icons

// The part of a bar that lies in one week.
struct BarPiece {
    RectF row;
    RectF bar;  // reaches out of sight where it goes on
    RectF inSight;
};

// The lanes below the day number; the last may be cut off.
int32_t LaneLimit(const CalendarArea& area, const DayCell& cell) {
    const float room = cell.rect.height() - kDayNumberHeight;
    return std::max(Truncate(std::ceil(room / area.options.monthEntryHeight)), 1);
}

// The lanes above the one taken. Nothing when the days have none left, which gives them the overflow icon.
std::optional<int32_t> TakeLane(const CalendarArea& area, DayRun days) {
    const int32_t above = std::ranges::max_element(days, {}, &DayCell::barLanes)->barLanes;
    if (above >= LaneLimit(area, days.front())) {
        for (DayCell& day : days) day.overflowIconShown = true;
        return std::nullopt;
    }
    for (DayCell& day : days) day.barLanes = above + 1;
    return above;
}

BarPiece PlacePiece(const CalendarArea& area, DayRun week, DayRun days, int32_t lanesAbove) {
    RectF bar = DayRunBounds(days);
    bar.top = MonthCellTopOfLane(area, days.front(), lanesAbove);
    bar.bottom = bar.top + area.options.monthEntryHeight - 1;
    const RectF row = DayRunBounds(week);
    return {row, bar, RectIntersect(bar, row)};
}

void DrawPiece(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BarPiece& piece) {
    DrawClipRect(context, piece.row);
    DrawRect(context, piece.bar, {.fill = appt.colors.span.main, .corner = AreaCornerSize(area)});
    if (appt.selected) DrawRect(context, piece.bar, AllDaySelectionStyle(area));

    RectF text = piece.inSight;
    DrawClipRect(context, text);
    ApptBoxDrawIcons(area, context, appt, {text.left + kIconOffset.x, text.top + kIconOffset.y});
    text.left += PictureWidthSum(area, appt) + kTextIndent;
    ApptBoxDrawCaption(area, context, appt, text, appt.colors.span.title);
}

}  // namespace

void MonthViewDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, const MonthWeeks& weeks) {
    const SvgIdScope tag(context, appt.key);
    const DateTimeSpan span = SpanEndingBeforeMidnight(appt.span);
    for (const DayRun week : weeks) {
        const DayRun days = DayRunOfSpan(week, span);
        const std::optional<int32_t> lanesAbove = days.empty() ? std::nullopt : TakeLane(area, days);
        if (!lanesAbove) continue;
        BarPiece piece = PlacePiece(area, week, days, *lanesAbove);
        if (piece.inSight.empty()) continue;

        AppointmentShape& shape = ViewShapeToDraw(area, appt, 0);
        RegionInclude(shape.box, piece.inSight);
        if (DayRunFind(days, span.startDate)) {
            shape.startHandle = BarStartHandle(piece.bar);
        } else {
            piece.bar.left -= kOverhang;
        }
        if (DayRunFind(days, span.endDate)) {
            shape.endHandle = BarEndHandle(piece.bar);
        } else {
            piece.bar.right += kOverhang;
        }
        DrawPiece(area, context, appt, piece);
    }
}

}  // namespace velto
