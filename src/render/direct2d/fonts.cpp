// Text formats and their metrics, made once for all fonts that are alike.
#include "render/direct2d/native_font.h"

namespace velto {
namespace {

// Finds or makes the DirectWrite text format for a font, together with its metrics. FontGetNative
// keeps the result in the font itself and otherwise asks SharedFont, which shares one native font
// among like fonts; a new one gets its face from FontFaceOf, whose family passes through
// ExistingFamily. Both caches in Graphics() have this limit: a call that finds one full empties it
// before its lookup. Fonts still in use survive that, because their holders share ownership.
constexpr size_t kMostCachedFonts = 256;

// FindFamilyName also succeeds for a missing family, so `exists` has to be checked as well.
bool SystemHasFamily(IDWriteFontCollection& collection, const std::wstring& family) {
    UINT32 index = 0;
    BOOL exists = FALSE;
    return SUCCEEDED(collection.FindFamilyName(family.c_str(), &index, &exists)) && exists;
}

// The family in which the system shows its own messages.
std::wstring SystemFamily() {
    NONCLIENTMETRICSW metrics{};
    // Windows tells the version of the structure by its size and refuses the call without it.
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
    return metrics.lfMessageFont.lfFaceName;
}

std::wstring FirstFamily(IDWriteFontCollection& collection) {
    ComPtr<IDWriteFontFamily> family;
    ComPtr<IDWriteLocalizedStrings> names;
    UINT32 length = 0;
    if (collection.GetFontFamilyCount() == 0 || FAILED(collection.GetFontFamily(0, &family)) ||
        FAILED(family->GetFamilyNames(&names)) || FAILED(names->GetStringLength(0, &length))) {
        return {};
    }
    // The length leaves out the terminating null, which GetString needs room for: "Arial" has
    // length 5, is read into 6 characters and cut back to 5.
    std::wstring name(length + 1, L'\0');
    if (FAILED(names->GetString(0, name.data(), length + 1))) return {};
    name.resize(length);
    return name;
}

// A family that the system lacks is drawn in the one that areas use by default, else in the system's own, else in
// any that the system has. Without this, some versions of the system neither measure nor draw the text at all.
std::wstring SubstituteFamily(IDWriteFactory& factory, const std::wstring& family) {
    ComPtr<IDWriteFontCollection> collection;
    if (FAILED(factory.GetSystemFontCollection(&collection)) || !collection) return family;
    // The requested family comes first, so one that the system has is returned unchanged.
    // SystemFamily may give an empty name, which is skipped.
    for (const std::wstring& candidate : {family, WideText(kDefaultFamily), SystemFamily()}) {
        if (!candidate.empty() && SystemHasFamily(*collection.Get(), candidate)) return candidate;
    }
    const std::wstring first = FirstFamily(*collection.Get());
    // With nothing to substitute, the requested name goes on as it is.
    return first.empty() ? family : first;
}

// All 0 for a family that the system does not have.
FontMetrics MetricsOf(IDWriteTextFormat& format, const FontFace& face) {
    ComPtr<IDWriteFontCollection> collection;
    ComPtr<IDWriteFontFamily> family;
    ComPtr<IDWriteFont> font;
    UINT32 index = 0;
    BOOL exists = FALSE;
    if (FAILED(format.GetFontCollection(&collection)) || !collection ||
        FAILED(collection->FindFamilyName(face.family.c_str(), &index, &exists)) || !exists ||
        FAILED(collection->GetFontFamily(index, &family)) ||
        FAILED(family->GetFirstMatchingFont(face.weight, face.stretch, face.style, &font))) {
        return {};
    }
    DWRITE_FONT_METRICS design{};
    font->GetMetrics(&design);
    if (design.designUnitsPerEm == 0) return {};
    // Design units become units of the font size. At size 12 with 2048 units per em, an ascent of
    // 1854 gives about 10.86. The first metric is the sum of ascent, descent and line gap.
    const float scale = format.GetFontSize() / design.designUnitsPerEm;
    return {static_cast<float>(design.ascent + design.descent + design.lineGap) * scale, design.ascent * scale,
            design.descent * scale, design.lineGap * scale};
}

std::shared_ptr<NativeFont> FontCreateTextFormat(const ComPtr<IDWriteFactory1>& factory, const FontSpec& font) {
    const FontFace face = FontFaceOf(FontFamily(font), font.flags);
    ComPtr<IDWriteTextFormat> format;
    // The null collection means the system's, the same one in which the family was looked up.
    if (FAILED(factory->CreateTextFormat(face.family.c_str(), nullptr, face.weight, face.style, face.stretch, font.size,
                                         L"en-us", &format))) {
        return nullptr;
    }
    return std::make_shared<NativeFont>(factory, format, MetricsOf(*format.Get(), face));
}

std::shared_ptr<NativeFont> SharedFont(const FontSpec& font) {
    GraphicsObjects& graphics = Graphics();
    if (!graphics.directWrite || !FontHasSize(font)) return nullptr;
    // Must precede the lookup below, since clearing would leave `shared` dangling.
    if (graphics.fonts.size() >= kMostCachedFonts) graphics.fonts.clear();
    // Only bold and italic affect the face, so fonts that differ in other flags share an entry.
    auto& shared = graphics.fonts[{WideText(font.family), font.size, font.flags & (kFontBold | kFontItalic)}];
    // A null entry counts as missing, so a font that could not be made is tried again at the next
    // call.
    if (!shared) shared = FontCreateTextFormat(graphics.directWrite, font);
    return shared;
}

}  // namespace

std::wstring ExistingFamily(const std::wstring& family) {
    GraphicsObjects& graphics = Graphics();
    if (!graphics.directWrite) return family;
    if (graphics.families.size() >= kMostCachedFonts) graphics.families.clear();
    auto [known, added] = graphics.families.try_emplace(family);
    // The answer is kept for missing families too, so a family installed later goes unnoticed
    // while its entry lasts.
    if (added) known->second = SubstituteFamily(*graphics.directWrite.Get(), family);
    return known->second;
}

// DirectWrite counts two families of the host's font menu as faces of Arial.
FontFace FontFaceOf(TextView family, int16_t flags) {
    const bool narrow = family == u"Arial Narrow";
    const bool black = family == u"Arial Black";
    const DWRITE_FONT_WEIGHT weight = flags & kFontBold ? DWRITE_FONT_WEIGHT_BOLD : DWRITE_FONT_WEIGHT_NORMAL;
    // For Arial Black the black weight wins over the bold flag; Arial Narrow can still be bold. If
    // Arial itself is missing, its substitute is asked for with the same weight and stretch.
    return {ExistingFamily(WideText(narrow || black ? u"Arial" : family)), black ? DWRITE_FONT_WEIGHT_BLACK : weight,
            flags & kFontItalic ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL,
            narrow ? DWRITE_FONT_STRETCH_CONDENSED : DWRITE_FONT_STRETCH_NORMAL};
}

const NativeFont* FontGetNative(const FontSpec& font) {
    // Once set, the native font is not compared with the font again: a later change of family,
    // size or flags has no effect here unless `native` is reset. A null result is not remembered.
    if (!font.native) font.native = SharedFont(font);
    return font.native.get();
}

// All 0 when there is no native font, such as for a font without a size.
FontMetrics FontComputeMetrics(const FontSpec& font) {
    const NativeFont* native = FontGetNative(font);
    return native ? native->metrics : FontMetrics{};
}

}  // namespace velto
