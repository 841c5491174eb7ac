// The commands for an area's lines, corners, shadows and dim overlay.
#include "commands/appearance.h"

#include "model/area.h"

namespace velto {
namespace {

constexpr int32_t kLargestCornerSize = 20;

LineStyle* FindLine(AreaLook& look, LineKind kind) {
    // clang-format off
    switch (kind) {
        case LineKind::MajorGrid:    return &look.majorGrid;
        case LineKind::MinorGrid:    return &look.minorGrid;
        case LineKind::DaySeparator: return &look.daySeparator;
        default:                     return nullptr;
    }
    // clang-format on
}

bool IsNumberArray(const HostVariable& variable) {
    return InRange(variable.kind, HostKind::RealArray, HostKind::LongintArray);
}

}  // namespace

void CmdRedraw(CalendarArea& area) {
    area.marks.redraw = true;
}

// A pattern needs a dash and a gap; none at all makes the line solid.
void CmdSetLineDash(CalendarArea& area, LineKind kind, double offset, const HostVariable& lengths) {
    LineStyle* line = FindLine(area.look, kind);
    const DynArray<double> values = HostArrayNumbers(lengths);
    if (!line || !IsNumberArray(lengths) || values.count == 1) return;
    area.marks.redraw |= !values.empty() || !line->dashes.lengths.empty();
    line->dashes = {};
    if (values.empty()) return;
    line->dashes.offset = ToFloat(offset);
    for (const double length : values) ArrayAppend(line->dashes.lengths, ToFloat(length));
}

void CmdSetLineWidth(CalendarArea& area, LineKind kind, double width) {
    if (LineStyle* line = FindLine(area.look, kind)) AreaChange(area, line->width, ToFloat(width));
}

void CmdSetRoundedCorners(CalendarArea& area, bool on) {
    AreaChange(area, area.look.roundedCorners, on);
}

void CmdSetCornerRadius(CalendarArea& area, int32_t size) {
    if (InRange(size, 1, kLargestCornerSize)) AreaChange(area, area.look.cornerSize, size);
}

// Like the host's form coordinates, offsets have 16 bits.
void CmdSetAppointmentShadow(CalendarArea& area, int32_t x, int32_t y, int32_t /*unused*/) {
    if (!FitsIn<int16_t>(x) || !FitsIn<int16_t>(y)) return;
    area.look.shadow = {static_cast<float>(x), static_cast<float>(y)};
    area.marks.redraw = true;
}

void CmdSetDimOverlay(CalendarArea& area, bool on) {
    AreaChange(area, area.look.dimmed, on);
}

void CmdAddUndimmedAppointment(CalendarArea& area, int32_t key) {
    ArrayAppend(area.look.undimmedKeys, key);
    area.marks.redraw |= area.look.dimmed;
}

// A key that was added twice has to be removed twice.
void CmdRemoveUndimmedAppointment(CalendarArea& area, int32_t key) {
    DynArray<int32_t>& keys = area.look.undimmedKeys;
    if (key == 0) ArrayFree(keys);
    ArrayRemoveAt(keys, ArrayPositionOf(keys, ArrayFindIf(keys, [key](int32_t listed) { return listed == key; })));
    area.marks.redraw |= area.look.dimmed;
}

}  // namespace velto
