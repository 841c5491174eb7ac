// What the writers of all kinds of drawn elements share.
#pragma once

#include "render/svg/document.h"
#include "render/svg/writer.h"

namespace velto {

// Defines the clip when no element has had it yet. Does nothing without rectangles.
void SvgSetClipPathAttr(SvgElement& element, std::span<const RectF> clip);

// Position and size, each cut to a whole number.
void SvgSetWholeRectAttrs(SvgElement& element, const RectF& rect);

// Defines the gradient anew, and fills the element with it.
void SvgSetGradientFill(SvgElement& element, const GradientSpec& gradient);

// Adds an element under the root. describe(element) sets what comes between its id and its clip.
template <class Describe>
void SvgAddElement(const SvgPlacement& placement, TextView name, Describe describe) {
    SvgElement element = SvgAddChildElement(placement.document.root, name);
    if (placement.id) SvgSetAttrLong(element, u"id", *placement.id);
    describe(element);
    SvgSetClipPathAttr(element, placement.clip);
}

}  // namespace velto
