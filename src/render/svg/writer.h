// Writing the primitives as SVG elements.
#pragma once

#include "render/primitives.h"

namespace velto {

// Where an element goes, and what it carries besides its own attributes.
struct SvgPlacement {
    SvgDocument& document;
    std::optional<int32_t> id;
    std::span<const RectF> clip;  // rectangles that do not overlap; none when nothing of the element is cut off
};

void SvgWrite(const SvgPlacement& placement, const LineShape& line);
void SvgWrite(const SvgPlacement& placement, const RectShape& shape);
void SvgWrite(const SvgPlacement& placement, const EllipseShape& shape);
void SvgWrite(const SvgPlacement& placement, const PathShape& shape);
void SvgWrite(const SvgPlacement& placement, const PiecesShape& shape);
void SvgWrite(const SvgPlacement& placement, const ImageShape& shape);
void SvgWrite(const SvgPlacement& placement, const TextShape& shape);

}  // namespace velto
