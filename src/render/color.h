// Colours, and the fixed palette.
#pragma once

#include <cstdint>
#include <optional>

#include "core/numbers.h"

namespace velto {

struct Color16 {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    float alpha = 1.0f;  // 1 is opaque

    bool operator==(const Color16&) const = default;
};

constexpr Color16 kBlack{0, 0, 0};
constexpr Color16 kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Keeps the low 16 bits of each channel, as commands do.
constexpr Color16 ColorFromChannels(int32_t red, int32_t green, int32_t blue, float alpha = 1.0f) {
    return {static_cast<uint16_t>(red), static_cast<uint16_t>(green), static_cast<uint16_t>(blue), alpha};
}

// A negative channel means no colour.
constexpr std::optional<Color16> ColorFromCommand(int32_t red, int32_t green, int32_t blue, float alpha = 1.0f) {
    if (red < 0 || green < 0 || blue < 0) return std::nullopt;
    return ColorFromChannels(red, green, blue, alpha);
}

constexpr float kOpaquePercent = 100;

constexpr float AlphaFromPercent(double opacity) {
    return std::clamp(ToFloat(opacity) / kOpaquePercent, 0.0f, 1.0f);
}

// The bytes of 0xRRGGBB become the high bytes of the channels.
constexpr Color16 ColorFromRgb(int32_t rgb, float alpha = 1.0f) {
    return ColorFromChannels(rgb >> 8 & 0xFF00, rgb & 0xFF00, rgb << 8 & 0xFF00, alpha);
}

constexpr int32_t ColorToRgb(Color16 color) {
    return (color.red & 0xFF00) << 8 | (color.green & 0xFF00) | color.blue >> 8;
}

constexpr Color16 ColorWithAlpha(Color16 color, float alpha) {
    color.alpha = alpha;
    return color;
}

// Black for an index outside 0 to 255.
Color16 PaletteGetColor(int32_t index);

}  // namespace velto
