// The places that are worth a click. They come from the area's record, as no command tells of handles and icons.
#include "fuzz/commands/aim.h"

#include "model/area.h"

namespace velto::fuzz {
namespace {

using Rects = std::vector<RectF>;

void AddRegion(Rects& rects, const RectRegion& region) {
    for (const RegionRect& part : region.rects) rects.push_back(part.rect);
}

// Visits the shape of each appointment and those of its user entries, and lets add pick the
// rectangles. Empty ones may come along, as ChooseTarget drops them.
template <class Add>
Rects FromShapes(const CalendarArea& area, Add add) {
    Rects rects;
    for (const Appointment* appt : area.appointments.all()) {
        add(rects, appt->shape);
        for (const AppointmentUserEntry& entry : appt->users) add(rects, entry.shape);
    }
    return rects;
}

Rects Boxes(const CalendarArea& area) {
    return FromShapes(area, [](Rects& rects, const AppointmentShape& shape) {
        AddRegion(rects, shape.box);
        AddRegion(rects, shape.secondSpan);
    });
}

Rects Handles(const CalendarArea& area) {
    return FromShapes(area, [](Rects& rects, const AppointmentShape& shape) {
        rects.insert(rects.end(), {shape.startHandle, shape.endHandle});
    });
}

Rects Content(const CalendarArea& area) {
    return {area.layout.content};
}

Rects Frame(const CalendarArea& area) {
    const AreaLayout& layout = area.layout;
    return {layout.area,      layout.header,         layout.allDayBand,        layout.ruler,
            layout.sideTable, layout.allDaySplitter, layout.sideTableSplitter, layout.timeMarkerHandle};
}

Rects CellControls(const CalendarArea& area) {
    Rects rects;
    for (const DayCell& cell : area.layout.dayCells) {
        rects.insert(rects.end(),
                     {cell.scrollThumb, cell.scrollTrack, cell.overflowIcon, cell.upperIndicator, cell.lowerIndicator});
    }
    return rects;
}

Rects SideTable(const CalendarArea& area) {
    Rects rects;
    for (const AreaColumn& column : area.columns) {
        rects.push_back(column.rect);
        // The header cell of a column: the column's sides with the top and bottom of the header.
        // The values go in as top, left, right, bottom, unlike those given to RectFromHost below,
        // where bottom comes before right.
        rects.push_back({area.layout.header.top, column.rect.left, column.rect.right, area.layout.header.bottom});
    }
    for (const AreaUser& user : area.users.all) rects.push_back(user.expandBox);
    for (const TaskRow& row : area.layout.rows) {
        // Besides the expand box, a strip across the whole side table at the height of the row.
        rects.insert(
            rects.end(),
            {row.expandBox, {row.rect.top, area.layout.sideTable.left, area.layout.sideTable.right, row.rect.bottom}});
    }
    return rects;
}

Rects Links(const CalendarArea& area) {
    Rects rects;
    for (const TaskLink& link : area.links) AddRegion(rects, link.hit);
    return rects;
}

// Takes one byte for the finder and one for the rectangle, whatever the area holds. Past the end
// of the input both are 0, which means the first of the boxes.
RectF ChooseTarget(Stage& stage, Choices& choices, int32_t areaId) {
    constexpr Rects (*kFinders[])(const CalendarArea&) = {Boxes,        Content,   Handles, Frame,
                                                          CellControls, SideTable, Links};
    const auto find = choices.OneOf(kFinders);
    const CalendarArea* area = AreaFindById<CalendarArea>(areaId);
    Rects rects = area ? find(*area) : Rects();
    std::erase_if(rects, [](const RectF& rect) { return rect.empty(); });
    // OneOf takes a remainder by the size of the list, so an empty list would divide by zero. The
    // area's rectangle as the host knows it stands in, or a default one if the host has no such
    // area.
    if (rects.empty()) {
        const auto found = stage.host.areas.find(areaId);
        const host::Rect rect = found == stage.host.areas.end() ? host::Rect() : found->second.rect;
        rects.push_back(RectFromHost({rect.top, rect.left, rect.bottom, rect.right}));
    }
    return choices.OneOf(rects);
}

// Mostly between the two edges, starting in the middle; else on one, beyond one, or very far away.
int32_t ChooseCoordinate(Choices& choices, double low, double high) {
    constexpr int32_t kInside = 200;
    // Bytes from 200 up choose from these by remainder: 200 gives low, 201 gives high and 255
    // gives high + 5.
    const double edges[] = {low,      high,      low + 2,    high - 2,  low - 5,
                            high + 5, low - 200, high + 200, INT16_MIN, INT16_MAX};
    const uint8_t byte = choices.Byte();
    if (byte >= kInside) return Truncate(edges[byte % std::size(edges)]);
    // Adding half of kInside puts byte 0 in the middle. Between 10 and 50, byte 0 gives 10 + 40 *
    // 100 / 200 = 30, byte 100 gives 10 and byte 150 gives 20.
    return Truncate(low + (high - low) * ((byte + kInside / 2) % kInside) / kInside);
}

}  // namespace

// Braces evaluate from left to right, so the horizontal byte is read before the vertical one.
PixelPoint ChoosePoint(Stage& stage, Choices& choices, int32_t areaId) {
    const RectF target = ChooseTarget(stage, choices, areaId);
    return {ChooseCoordinate(choices, target.left, target.right), ChooseCoordinate(choices, target.top, target.bottom)};
}

}  // namespace velto::fuzz
