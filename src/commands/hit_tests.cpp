// Commands that tell what lies where in a calendar area, and what was dropped on it.
#include "commands/hit_tests.h"

#include "core/host_bridge.h"
#include "interaction/hit_test.h"
#include "views/day_cells.h"
#include "views/layout.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// What InfoAt finds at one point. The defaults stand for a point with nothing under it, and
// CmdGetDropInfo also answers them when there is no area.
struct PointInfo {
    HitZone zone = HitZone::None;
    DateTime moment{};
    bool inAllDayBand = false;
    int32_t userId = 0;
    int32_t columnId = 0;
    int32_t key = 0;
    // The key of the task whose row holds the point, looked up apart from the appointment at the
    // point itself, so one can be 0 while the other is not.
    int32_t rowKey = 0;
};

// The shapes affect only the search for the appointment; zone, moment, user, column and task row
// are found the same way for every caller.
PointInfo InfoAt(const CalendarArea& area, PointF point, HitShapes shapes = HitShapes::Box) {
    const AreaColumn* column = ColumnAtPoint(area, point);
    return {.zone = AreaHitZone(area, point),
            .moment = LayoutPointToDateTime(area, point),
            .inAllDayBand = AllDayBandHoldsPoint(area, point),
            .userId = UserIdAtPoint(area, point),
            .columnId = column ? column->id : 0,
            .key = ApptKeyOrZero(ApptAtPoint(area, point, shapes)),
            .rowKey = ApptKeyOrZero(TaskRowApptAtPoint(area, point))};
}

// The quotes belong to the result because ToJson copies member values as they are. 5 March 2024
// gives "20240305", with padding that keeps the length at eight digits.
UString QuotedDate(CalDate date) {
    UString text = u"\"";
    UStringAppendText(text, HostFormatNumber(date.year, u"0000"));
    UStringAppendText(text, HostFormatNumber(date.month, u"00"));
    UStringAppendText(text, HostFormatNumber(date.day, u"00"));
    UStringAppendChar(text, u'"');
    return text;
}

UString ToJson(const PointInfo& info) {
    // Each value must already be valid JSON, since nothing below quotes or escapes it: numbers and
    // true or false go in bare, and the date brings its own quotes.
    const std::pair<TextView, UString> members[] = {
        {u"destination", IntToText(ToNumber(info.zone))}, {u"date", QuotedDate(info.moment.date)},
        {u"time", IntToText(info.moment.seconds)},        {u"fullday", info.inAllDayBand ? u"true" : u"false"},
        {u"user_reference", IntToText(info.userId)},      {u"column_reference", IntToText(info.columnId)},
        {u"appointment_reference", IntToText(info.key)},  {u"appointment_line_reference", IntToText(info.rowKey)},
    };
    UString json;
    for (const auto& [name, value] : members) {
        // The text is empty only before the first member, which therefore opens the object; each
        // later one starts with a comma.
        UStringAppendText(json, json.empty() ? u"{\"" : u",\"");
        UStringAppendText(json, name);
        UStringAppendText(json, u"\":");
        UStringAppendText(json, value);
    }
    UStringAppendChar(json, u'}');
    return json;
}

// Null when the view has no such row.
const RectF* RowRect(const CalendarArea& area, int32_t row) {
    // The meaning of the row depends on the view: a user's id in the user rows, a task's key in
    // the Gantt chart, nothing elsewhere.
    if (area.view.kind == ViewKind::UserRows) {
        const AreaUser* user = UserFind(area, row);
        return user ? &user->rect : nullptr;
    }
    const Appointment* task = area.view.kind == ViewKind::Gantt ? ApptFindByKey(area, row) : nullptr;
    // The host names a task by key, but rows are looked up by the appointment's internal id, hence
    // the two steps.
    const TaskRow* taskRow = task ? TaskRowInSight(area, task->id) : nullptr;
    return taskRow ? &taskRow->rect : nullptr;
}

RectF ItemRect(CalendarArea& area, AreaPart part, int32_t id, int32_t row) {
    if (part == AreaPart::Appointment) {
        const Appointment* appt = ApptFindByKey(area, id);
        return appt ? appt->bounds : RectF{};
    }
    const AreaColumn* column = AreaFindColumn(area, id);
    // Both remaining parts, a column and a cell, need the column, so an unknown id gives zeros
    // before the row is looked at.
    if (!column) return {};
    if (part == AreaPart::Column) return column->rect;
    const RectF* rowRect = RowRect(area, row);
    // A cell is where row and column cross. RectF takes top, left, right, bottom: a row from 40 to
    // 60 and a column from 0 to 80 give {40, 0, 80, 60}.
    return rowRect ? RectF{rowRect->top, column->rect.left, column->rect.right, rowRect->bottom} : RectF{};
}

// The part comes from the host and can hold any number, so a value outside the enum leaves the
// switch and gets an empty rectangle.
RectF PartRect(CalendarArea& area, AreaPart part, int32_t id, int32_t row) {
    const AreaLayout& layout = area.layout;
    // clang-format off
    switch (part) {
        case AreaPart::Content:           return layout.content;
        case AreaPart::AllDayBand:        return layout.allDayBand;
        case AreaPart::Header:            return layout.header;
        case AreaPart::AllDaySplitter:    return layout.allDaySplitter;
        case AreaPart::Whole:             return layout.area;
        case AreaPart::WithoutScrollBars: return layout.inner;
        case AreaPart::SideTable:         return layout.sideTable;
        case AreaPart::SideTableSplitter: return layout.sideTableSplitter;
        case AreaPart::Appointment:
        case AreaPart::Column:
        case AreaPart::Cell:              return ItemRect(area, part, id, row);
    }
    // clang-format on
    return {};
}

}  // namespace

ClickKind CmdGetClickKind(CalendarArea& area) {
    return area.input.clickKind;
}

void CmdGetLastClick(CalendarArea& area, int32_t& zone, CalDate& date, int32_t& time, int32_t& user) {
    // The stored point is looked up again in the area as it is now, while the zone below is the
    // one recorded with the click. The zone that InfoAt finds is not used.
    const PointInfo info = InfoAt(area, area.input.clickPoint);
    zone = ToNumber(area.input.clickZone);
    date = info.moment.date;
    time = info.moment.seconds;
    user = info.userId;
}

void CmdGetInfoAtPoint(CalendarArea& area, int32_t x, int32_t y, CalDate& date, int32_t& time, int32_t& inAllDayBand,
                       int32_t& user, int32_t& key) {
    // CmdGetLastClick and CmdGetDropInfo keep the default Box, so for the same point they may name
    // another appointment than this command does.
    const PointInfo info = InfoAt(area, {ToFloat(x), ToFloat(y)}, HitShapes::BoxOrSecondSpan);
    date = info.moment.date;
    time = info.moment.seconds;
    inAllDayBand = info.inAllDayBand;
    user = info.userId;
    key = info.key;
}

UString CmdGetDropInfo(CalendarArea* area, double x, double y) {
    // Without an area the host still gets an object with every member, so it can parse the answer
    // in the same way.
    if (!area) return ToJson({});
    // Exactly (0, 0) stands for the last click; (0, 1) is taken as a real point.
    return ToJson(InfoAt(*area, x == 0 && y == 0 ? area->input.clickPoint : PointF{ToFloat(x), ToFloat(y)}));
}

void CmdGetPartRect(CalendarArea& area, AreaPart part, int32_t id, int32_t row, double& left, double& top,
                    double& right, double& bottom) {
    // PartRect only reads stored rectangles, so the layout is brought up to date first.
    LayoutArea(area);
    const RectF rect = PartRect(area, part, id, row);
    left = rect.left;
    top = rect.top;
    right = rect.right;
    bottom = rect.bottom;
}

void CmdGetDragSource(CalendarArea* area, PointerParam source, int32_t& firstNumber, int32_t& secondNumber) {
    const HostDropData drop = area ? area->input.lastDrop : HostDropData{};
    // This also runs without an area, where an empty drop supplies the name and the numbers.
    HostStorePointerParam(source.address, drop.sourceName);
    firstNumber = drop.firstNumber;
    secondNumber = drop.secondNumber;
}

}  // namespace velto
