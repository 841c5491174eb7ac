// Drawings that the tests give to every kind of target.
#pragma once

#include "host/host.h"
#include "render/color.h"
#include "render/image.h"

namespace velto::test {

constexpr int32_t kDrawingWidth = 480;
constexpr int32_t kDrawingHeight = 320;

constexpr Color16 kRed{0xFFFF, 0, 0};
constexpr Color16 kBlue{0, 0, 0xFFFF};

// Every primitive once or more, on white. The picture should be 16 pixels square.
void DrawEveryPrimitive(DrawContext& context, const ImageRecord& picture);

// Every primitive with `number` in the place of each of its numbers.
void DrawWithOddNumber(DrawContext& context, const ImageRecord& picture, float number);

constexpr float kOddNumbers[] = {
    0, -1, 1e-30f, INT16_MAX, 3e38f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};

// What the plug-in makes of a picture of the host.
ImageRecord Decode(host::Host& host, const host::Picture& picture);

}  // namespace velto::test
