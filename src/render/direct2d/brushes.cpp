// Brushes and stroke styles.
#include "render/direct2d/canvas_state.h"

namespace velto {
namespace {

// Makes what a canvas paints with: solid brushes, dash styles and linear gradients. Solid brushes
// and dash styles are kept in the canvas, which owns the returned pointers; a gradient brush
// depends on the filled rectangle, so it is made anew at each call and belongs to the caller.
D2D1_COLOR_F ColorOf(Color16 color) {
    constexpr float kFull = UINT16_MAX;
    return {color.red / kFull, color.green / kFull, color.blue / kFull, color.alpha};
}

ComPtr<ID2D1StrokeStyle> StrokeStyleCreate(ID2D1Factory& factory, const DashPattern& dashes) {
    const D2D1_STROKE_STYLE_PROPERTIES properties{D2D1_CAP_STYLE_FLAT,  D2D1_CAP_STYLE_FLAT, D2D1_CAP_STYLE_FLAT,
                                                  D2D1_LINE_JOIN_MITER, kMiterLimit,         D2D1_DASH_STYLE_CUSTOM,
                                                  dashes.offset};
    ComPtr<ID2D1StrokeStyle> style;
    factory.CreateStrokeStyle(&properties, dashes.lengths.begin(), dashes.lengths.count, &style);
    return style;
}

// Outside Absolute mode a point is a share of the filled rectangle. With left 20 and width 200, an
// x of half kWholePercent gives 120.
D2D1_POINT_2F GradientPoint(PointF point, GradientMode mode, const RectF& filled) {
    if (mode == GradientMode::Absolute) return ToDirect2d(point);
    return {filled.left + point.x / kWholePercent * filled.width(),
            filled.top + point.y / kWholePercent * filled.height()};
}

}  // namespace

ID2D1Brush* CanvasGetBrush(Canvas& canvas, Color16 color) {
    // Alpha is part of the key. A brush that could not be made stays in the map as null and is not
    // tried again.
    const auto [entry, isNew] = canvas.brushes.try_emplace({color.red, color.green, color.blue, color.alpha});
    if (isNew) canvas.target->CreateSolidColorBrush(ColorOf(color), entry->second.GetAddressOf());
    return entry->second.Get();
}

ID2D1StrokeStyle* CanvasGetStrokeStyle(Canvas& canvas, const DashPattern* dashes) {
    if (!dashes) return nullptr;
    const StrokeStyleCacheEntry* entry = ArrayFindIf(canvas.strokeStyles, [&](const StrokeStyleCacheEntry& known) {
        return known.dashes.offset == dashes->offset && std::ranges::equal(known.dashes.lengths, dashes->lengths);
    });
    // The style comes from the canvas's own factory, since Direct2D does not mix objects of
    // different factories.
    if (!entry) entry = ArrayAppend(canvas.strokeStyles, {*dashes, StrokeStyleCreate(*canvas.factory.Get(), *dashes)});
    return entry ? entry->style.Get() : nullptr;
}

ComPtr<ID2D1LinearGradientBrush> CanvasMakeGradientBrush(Canvas& canvas, const GradientSpec& gradient,
                                                         const RectF& filled) {
    if (!gradient.linear || gradient.stops.count < 2) return nullptr;
    DynArray<D2D1_GRADIENT_STOP> stops;
    for (const GradientStop& stop : gradient.stops) ArrayAppend(stops, {stop.offset, ColorOf(stop.color)});

    ID2D1RenderTarget& target = *canvas.target.Get();
    ComPtr<ID2D1GradientStopCollection> collection;
    // Clamping continues the end colours beyond the first and last stop.
    if (FAILED(target.CreateGradientStopCollection(stops.begin(), stops.count, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP,
                                                   &collection))) {
        return nullptr;
    }
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES ends{GradientPoint(gradient.start, gradient.mode, filled),
                                                     GradientPoint(gradient.end, gradient.mode, filled)};
    // The opacity is 1 because each stop carries its own alpha.
    const D2D1_BRUSH_PROPERTIES properties{1, ToDirect2d(gradient.transform)};
    ComPtr<ID2D1LinearGradientBrush> brush;
    target.CreateLinearGradientBrush(&ends, &properties, collection.Get(), &brush);
    return brush;
}

}  // namespace velto
