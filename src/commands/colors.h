// The commands that set and read colours.
#pragma once

#include "commands/handler.h"
#include "model/color_slots.h"

namespace velto {

// Declares three forms of setting and three of reading a colour, from the most detailed, with row
// and opacity, to the plain one. All of them address the same stored colours, so a colour set by
// one form can be read by another.
ResultCode CmdSetColorWithOpacity(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t red,
                                  int32_t green, int32_t blue, double opacity);
ResultCode CmdSetKeyedColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t red, int32_t green,
                            int32_t blue);
ResultCode CmdSetColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t red, int32_t green, int32_t blue);
// Takes a pointer because a null area is allowed; the outputs are filled even then.
ResultCode CmdGetColorWithOpacity(CalendarArea* area, ColorSlot slot, int32_t item, int32_t row, int32_t& red,
                                  int32_t& green, int32_t& blue, double& opacity);
// The opacity is not reported, so a translucent colour reads here like an opaque one.
ResultCode CmdGetKeyedColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t row, int32_t& red, int32_t& green,
                            int32_t& blue);
ResultCode CmdGetColor(CalendarArea& area, ColorSlot slot, int32_t item, int32_t& red, int32_t& green, int32_t& blue);

}  // namespace velto
