// The commands that set and read colours.
#include "commands/colors.h"

#include "commands/values.h"
#include "model/area.h"

namespace velto {

// Sets and reads the colours of an area, which are addressed by slot, item and row. The shorter
// commands pass their call on: the plain form supplies row 0 to the keyed form, and the keyed form
// supplies full opacity to this one. Reading follows the same chain, so checks and conversions
// belong in the two opacity commands.
ResultCode CmdSetColorWithOpacity(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t red,
                                  int32_t green, int32_t blue, double opacity) {
    // Tested before the redraw mark, so a channel that does not fit changes nothing and still
    // answers Ok.
    if (!ChannelsFitOrNone(red, green, blue)) return ResultCode::Ok;
    area.marks.redraw = true;
    return AreaSetColor(area, {slot, item, row}, ColorFromCommand(red, green, blue, AlphaFromPercent(opacity)));
}

ResultCode CmdSetKeyedColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t red, int32_t green,
                            int32_t blue) {
    return CmdSetColorWithOpacity(area, slot, item, row, red, green, blue, kOpaquePercent);
}

ResultCode CmdSetColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t red, int32_t green, int32_t blue) {
    return CmdSetKeyedColor(area, slot, item, 0, red, green, blue);
}

// Whatever fails reads as opaque black.
ResultCode CmdGetColorWithOpacity(CalendarArea* area, ColorSlot slot, int32_t item, int32_t row, int32_t& red,
                                  int32_t& green, int32_t& blue, double& opacity) {
    Color16 color = kBlack;
    const ResultCode code = area ? AreaGetColor(*area, {slot, item, row}, color) : ResultCode::NoSuchArea;
    red = color.red;
    green = color.green;
    blue = color.blue;
    // Alpha is a fraction in the model and a percentage for the host, so an alpha of 0.5 reads as
    // half of kOpaquePercent.
    opacity = color.alpha * kOpaquePercent;
    return code;
}

ResultCode CmdGetKeyedColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t& red, int32_t& green,
                            int32_t& blue) {
    // Receives the opacity that this form has no parameter for; it is dropped.
    double opacity = 0;
    return CmdGetColorWithOpacity(&area, slot, item, row, red, green, blue, opacity);
}

ResultCode CmdGetColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t& red, int32_t& green, int32_t& blue) {
    return CmdGetKeyedColor(area, slot, item, 0, red, green, blue);
}

}  // namespace velto
