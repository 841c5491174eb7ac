// Fonts and their line metrics.
#pragma once

#include <memory>

#include "core/ustring.h"

namespace velto {

// Added together.
enum FontFlag : int16_t { kFontPlain = 0, kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikethrough = 8 };

constexpr TextView kDefaultFamily = u"Arial";

// In pixels; all 0 for a font that the system cannot make.
struct FontMetrics {
    float lineHeight = 0;  // ascent + descent + line gap
    float ascent = 0;
    float descent = 0;
    float lineGap = 0;
};

// What the text engine has made for a font.
struct NativeFont;

// To change a font, make a new one: copies share what was made for it on first use.
struct FontSpec {
    float size = 0;  // pixels
    int16_t flags = kFontPlain;
    UString family;
    mutable std::shared_ptr<NativeFont> native;
};

inline FontSpec FontInit(float size, int16_t flags, TextView family) {
    return {size, flags, family, nullptr};
}

inline FontSpec FontInitArial(float size, int16_t flags = kFontPlain) {
    return FontInit(size, flags, kDefaultFamily);
}

// Size and flags as commands pass them: the low 16 bits of a longint each.
inline FontSpec FontFromCommand(TextView family, int32_t size, int32_t flags) {
    return FontInit(static_cast<int16_t>(size), static_cast<int16_t>(flags), family);
}

inline TextView FontFamily(const FontSpec& font) {
    return font.family.empty() ? kDefaultFamily : font.family.view();
}

// No font of any other size can be made.
inline bool FontHasSize(const FontSpec& font) {
    return font.size > 0 && font.size <= INT16_MAX;
}

FontMetrics FontComputeMetrics(const FontSpec& font);

inline float FontLineHeight(const FontSpec& font) {
    return FontComputeMetrics(font).lineHeight;
}

}  // namespace velto
