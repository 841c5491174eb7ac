// Choosing a point on or near something that an area has drawn.
#pragma once

#include "fuzz/commands/choices.h"
#include "fuzz/commands/stage.h"
#include "platform/pointer.h"

namespace velto::fuzz {

PixelPoint ChoosePoint(Stage& stage, Choices& choices, int32_t areaId);

}  // namespace velto::fuzz
