// A font as DirectWrite knows it.
#pragma once

#include "render/direct2d/graphics_objects.h"

namespace velto {

struct FontFace {
    std::wstring family;
    DWRITE_FONT_WEIGHT weight;
    DWRITE_FONT_STYLE style;
    DWRITE_FONT_STRETCH stretch;
};

struct NativeFont {
    ComPtr<IDWriteFactory1> factory;  // the format's own, which outlives a shutdown in the middle of a pass
    ComPtr<IDWriteTextFormat> format;
    FontMetrics metrics;
};

// The family itself when the system has it, else the one that stands in for it.
std::wstring ExistingFamily(const std::wstring& family);

FontFace FontFaceOf(TextView family, int16_t flags);

// Null when the font cannot be made.
const NativeFont* FontGetNative(const FontSpec& font);

}  // namespace velto
