// Clip paths, each defined once, when an element first needs it.
#include <array>
#include <bit>

#include "render/svg/element.h"

namespace velto {
namespace {

constexpr TextView kIdPrefix = u"clip";

// The bits of the rectangles, as a text to look the clip up by.
UString KeyOf(std::span<const RectF> clip) {
    // The comparison is exact, so the same area cut into other rectangles, or listed in another
    // order, gets a clip of its own.
    UString key;
    for (const RectF& rect : clip) {
        ArrayAppendItems(key.units, std::bit_cast<std::array<char16_t, sizeof rect / sizeof(char16_t)>>(rect));
    }
    return key;
}

void DefineClip(SvgDocument& document, std::span<const RectF> clip, int32_t number) {
    SvgElement definition = SvgAddChildElement(document.defs, u"clipPath");
    SvgSetDefinitionId(definition, kIdPrefix, number);
    // A single rectangle needs no outline. Several are joined into one path, whose figures follow
    // the even-odd rule that PiecesOutline is made for, so that holes stay open.
    if (clip.size() == 1) {
        SvgElement rect = SvgAddChildElement(definition, u"rect");
        return SvgSetWholeRectAttrs(rect, clip.front());
    }
    SvgElement path = SvgAddChildElement(definition, u"path");
    SvgSetAttrText(path, u"d", PathToSvgData(PiecesOutline(clip)));
    SvgSetAttr(path, u"clip-rule", u"evenodd");
}

}  // namespace

// The width is truncated by itself and not worked out from truncated edges: 1.5 to 4.5 gives x 1
// and width 3.
void SvgSetWholeRectAttrs(SvgElement& element, const RectF& rect) {
    SvgSetAttrLong(element, u"x", Truncate(rect.left));
    SvgSetAttrLong(element, u"y", Truncate(rect.top));
    SvgSetAttrLong(element, u"width", Truncate(rect.width()));
    SvgSetAttrLong(element, u"height", Truncate(rect.height()));
}

void SvgSetClipPathAttr(SvgElement& element, std::span<const RectF> clip) {
    // No rectangles means no attribute, and so no clip on this element.
    if (clip.empty()) return;
    auto& clips = element.document.clips;
    // The size is read before the insertion, so the first clip is number 1. Later elements with
    // the same rectangles only refer to it.
    const auto [entry, isNew] = clips.try_emplace(KeyOf(clip), static_cast<int32_t>(clips.size()) + 1);
    if (isNew) DefineClip(element.document, clip, entry->second);
    SvgSetReferenceAttr(element, u"clip-path", kIdPrefix, entry->second);
}

}  // namespace velto
