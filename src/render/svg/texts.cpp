// Texts as SVG elements, one for each line.
#include "render/svg/element.h"

namespace velto {
namespace {

// XML cannot carry these, and one of them would spoil the whole document.
bool IsForbiddenInXml(char16_t unit) {
    // Tabs and line breaks count as well, although XML allows them. Surrogates pass, so characters
    // written as a pair stay whole.
    constexpr char16_t kFirstNonCharacter = 0xFFFE;
    return unit < u' ' || unit >= kFirstNonCharacter;
}

// The text itself, or a copy in `safe` when it holds what XML cannot carry.
TextView XmlSafe(TextView text, UString& safe) {
    if (std::ranges::none_of(text, IsForbiddenInXml)) return text;
    safe = text;
    std::ranges::replace_if(safe.units, IsForbiddenInXml, u' ');
    return safe;
}

TextView DecorationOf(int16_t flags) {
    // One attribute holds both decorations, so the two flags together need a joined value.
    if (flags & kFontStrikethrough) return flags & kFontUnderline ? u"line-through underline" : u"line-through";
    return flags & kFontUnderline ? u"underline" : u"";
}

void SetTextInLook(SvgElement& element, TextView text, const TextSpan& look) {
    // XmlSafe may return a view into these, so they have to outlive the calls that use it.
    UString safeText, safeFamily;
    SvgSetElementValue(element, XmlSafe(text, safeText));
    SvgSetAttr(element, u"font-family", XmlSafe(look.family, safeFamily));
    SvgSetAttrLong(element, u"font-size", Truncate(look.size));
    if (look.flags & kFontBold) SvgSetAttr(element, u"font-weight", u"bold");
    if (look.flags & kFontItalic) SvgSetAttr(element, u"font-style", u"italic");
    if (const TextView lines = DecorationOf(look.flags); !lines.empty()) SvgSetAttr(element, u"text-decoration", lines);
    SvgSetColorAttr(element, look.color, u"fill", u"fill-opacity");
}

// The part of each span that lies between two indexes of the text.
void AddSpans(SvgElement& element, const TextRequest& request, int32_t from, int32_t to) {
    const auto endOf = [](const TextSpan& span) { return span.start + span.length; };
    // Finds the first span that ends after `from`, which needs spans in order and without overlap.
    // With spans 0 to 5, 5 to 9 and 9 to 20, a line from 5 to 12 skips the first and gets 5 to 9
    // and 9 to 12.
    auto span = std::ranges::upper_bound(request.spans, from, {}, endOf);
    for (; span != request.spans.end() && span->start < to; ++span) {
        const int32_t start = std::max(span->start, from);
        SvgElement child = SvgAddChildElement(element, u"tspan");
        SetTextInLook(child, request.text.substr(start, std::min(endOf(*span), to) - start), *span);
    }
}

void SetPosition(SvgElement& element, const TextShape& shape, const TextLine& line) {
    const HAlign horizontal = shape.request.horizontal;
    if (horizontal == HAlign::Center) SvgSetAttr(element, u"text-anchor", u"middle");
    if (horizontal == HAlign::Right) SvgSetAttr(element, u"text-anchor", u"end");
    // This is the anchor point, not the left end of the glyphs: the viewer aligns the line around
    // it, so a substitute font of another width keeps the centre or the right edge in place.
    SvgSetAttrReal(element, u"x", shape.origin.x + shape.request.width * TextShareLeft(horizontal));
    // SVG places text by its baseline, not by its top.
    SvgSetAttrReal(element, u"y", shape.origin.y + line.baseline);
}

void DescribeLine(SvgElement& element, const TextShape& shape, const TextLine& line, TextView text) {
    const TextRequest& request = shape.request;
    SetPosition(element, shape, line);
    if (request.spans.empty()) {
        const FontSpec& font = request.font;
        SetTextInLook(element, text,
                      {.family = FontFamily(font), .size = font.size, .flags = font.flags, .color = shape.color});
    } else {
        // Spans count from the start of the whole text, so the line is passed as indexes into that
        // and not as its own units.
        AddSpans(element, request, line.start, line.start + static_cast<int32_t>(text.size()));
    }
    // By default blanks at the start are dropped and runs of them merged. With spans they are kept
    // in any case, as a blank may stand where two tspans meet.
    const bool blanksAtRisk = !request.spans.empty() || text.starts_with(u' ') || text.find(u"  ") != TextView::npos;
    if (blanksAtRisk) SvgSetAttr(element, u"xml:space", u"preserve");
    if (!shape.fullQuality) SvgSetAttr(element, u"text-rendering", u"optimizeSpeed");
}

}  // namespace

void SvgWrite(const SvgPlacement& placement, const TextShape& shape) {
    for (const TextLine& line : shape.layout.lines) {
        // Lines have to come from top to bottom, since the first one at or below the visible
        // bottom ends the loop.
        if (shape.origin.y + line.top >= shape.visible.bottom) break;
        const TextView text = TextOfLine(shape.request.text, line);
        // Lines above are only skipped, as later ones may show. An empty line needs no element:
        // the others take their height from the layout.
        if (text.empty() || shape.origin.y + line.bottom <= shape.visible.top) continue;
        SvgAddElement(placement, u"text", [&](SvgElement& element) { DescribeLine(element, shape, line, text); });
    }
}

}  // namespace velto
