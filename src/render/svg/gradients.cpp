// Gradient definitions.
#include "render/svg/element.h"

namespace velto {
namespace {

// Together with a number this names a definition. The id and the fill's reference must be built
// from the same pair, or the fill points at nothing.
constexpr TextView kIdPrefix = u"gradient";
constexpr int32_t kPercentDecimals = 3;
constexpr int32_t kMatrixDecimals = 8;

// Outside Absolute mode the value must already be a percentage, since only the sign is added: 50
// becomes 50%.
void SetNumber(SvgElement& element, TextView name, float value, GradientMode mode) {
    if (mode == GradientMode::Absolute) return SvgSetAttrReal(element, name, value);
    UString percent;
    UStringAppendReal(percent, value, kPercentDecimals);
    UStringAppendChar(percent, u'%');
    SvgSetAttr(element, name, percent);
}

void SetGeometry(SvgElement& definition, const GradientSpec& gradient) {
    const auto set = [&](TextView name, float value) { SetNumber(definition, name, value, gradient.mode); };
    // For a linear gradient the two points are the ends of its axis. For a radial one, start is
    // the centre and end the focal point.
    if (gradient.linear) {
        set(u"x1", gradient.start.x);
        set(u"y1", gradient.start.y);
        set(u"x2", gradient.end.x);
        return set(u"y2", gradient.end.y);
    }
    set(u"cx", gradient.start.x);
    set(u"cy", gradient.start.y);
    set(u"r", gradient.radius);
    // SVG takes a missing fx from cx and a missing fy from cy, so a zero here leaves that
    // coordinate of the focus at the centre.
    if (gradient.end.x != 0) set(u"fx", gradient.end.x);
    if (gradient.end.y != 0) set(u"fy", gradient.end.y);
}

UString MatrixToSvgText(const Matrix2D& matrix) {
    UString text(u"matrix");
    char16_t separator = u'(';
    for (const float entry : {matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy}) {
        UStringAppendChar(text, std::exchange(separator, u' '));
        UStringAppendReal(text, entry, kMatrixDecimals);
    }
    UStringAppendChar(text, u')');
    return text;
}

void AddStop(SvgElement& definition, const GradientStop& stop, GradientMode mode) {
    SvgElement element = SvgAddChildElement(definition, u"stop");
    // Stop offsets are shares of one, unlike the geometry, so they are scaled before the percent
    // sign is added: 0.25 would otherwise come out as 0.25%.
    SetNumber(element, u"offset", mode == GradientMode::Absolute ? stop.offset : stop.offset * kWholePercent, mode);
    SvgSetColorAttr(element, stop.color, u"stop-color", u"stop-opacity");
}

}  // namespace

void SvgSetGradientFill(SvgElement& element, const GradientSpec& gradient) {
    const int32_t number = ++element.document.gradientCount;
    SvgElement definition =
        SvgAddChildElement(element.document.defs, gradient.linear ? u"linearGradient" : u"radialGradient");
    SvgSetDefinitionId(definition, kIdPrefix, number);
    SetGeometry(definition, gradient);
    if (gradient.transform != Matrix2D{})
        SvgSetAttr(definition, u"gradientTransform", MatrixToSvgText(gradient.transform));
    // Without this attribute SVG measures the geometry against the bounding box of the filled
    // element, which suits percentages but not coordinates.
    if (gradient.mode == GradientMode::Absolute) SvgSetAttr(definition, u"gradientUnits", u"userSpaceOnUse");
    for (const GradientStop& stop : gradient.stops) AddStop(definition, stop, gradient.mode);
    SvgSetReferenceAttr(element, u"fill", kIdPrefix, number);
}

}  // namespace velto
