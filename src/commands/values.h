// The numbers that commands keep in fields narrower than a longint: colour channels and fonts. A value that such a
// field cannot hold is ignored by the command that gets it, never wrapped into another value.
#pragma once

#include "render/color.h"
#include "render/font.h"

namespace velto {

constexpr int32_t kEveryFontFlag = kFontBold | kFontItalic | kFontUnderline | kFontStrikethrough;

// A channel of 0 to 65,535.
constexpr bool ChannelsFit(int32_t red, int32_t green, int32_t blue) {
    return FitsIn<uint16_t>(red) && FitsIn<uint16_t>(green) && FitsIn<uint16_t>(blue);
}

// Where a negative channel means no colour, only one above 65,535 is out of range.
constexpr bool ChannelsFitOrNone(int32_t red, int32_t green, int32_t blue) {
    return red <= UINT16_MAX && green <= UINT16_MAX && blue <= UINT16_MAX;
}

// A size of up to 32,767 pixels, and any sum of the four flags.
constexpr bool FontFits(int32_t size, int32_t flags) {
    return FitsIn<int16_t>(size) && InRange(flags, 0, kEveryFontFlag);
}

}  // namespace velto
