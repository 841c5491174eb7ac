// What a canvas holds, for the files that draw on it.
#pragma once

#include <unordered_map>

#include "render/canvas.h"
#include "render/direct2d/graphics_objects.h"

namespace velto {

struct StrokeStyleCacheEntry {
    DashPattern dashes;
    ComPtr<ID2D1StrokeStyle> style;
};

// A bitmap of the size of one tile of a larger one, which a target draws on in its place.
struct CanvasTile {
    ComPtr<IWICBitmap> pixels;
    RECT place;           // in the pixels of the whole bitmap
    LONG leftMargin = 0;  // the pixels of `pixels` left of the place, drawn only so that the place is drawn right
};

struct Canvas {
    ComPtr<ID2D1DeviceContext> target;  // never null
    ComPtr<ID2D1Factory> factory;       // the target's own, which outlives a shutdown in the middle of a pass
    ComPtr<IWICBitmap> bitmap;          // of an offscreen canvas whose drawing has not failed: the whole picture
    PointF pixelsPerUnit{1, 1};         // pixels of the target a drawing unit, each way
    PointF origin;                      // where the target starts, in the target's own units
    RectF extent;                       // what the target covers, in drawing units
    std::optional<CanvasTile> tile;     // when the target draws on a tile of the bitmap, not on the bitmap itself
    std::optional<RectF> clip;          // the one that is pushed

    // Made once in a pass
    std::map<std::tuple<uint16_t, uint16_t, uint16_t, float>, ComPtr<ID2D1SolidColorBrush>> brushes;
    DynArray<StrokeStyleCacheEntry> strokeStyles;
    std::unordered_map<std::shared_ptr<NativeImage>, ComPtr<ID2D1Bitmap>> bitmaps;
};

// Each is null when it cannot be made. Without a stroke style a line is solid.
ID2D1Brush* CanvasGetBrush(Canvas& canvas, Color16 color);
ID2D1StrokeStyle* CanvasGetStrokeStyle(Canvas& canvas, const DashPattern* dashes);
// Only a linear gradient of at least two stops has a brush.
ComPtr<ID2D1LinearGradientBrush> CanvasMakeGradientBrush(Canvas& canvas, const GradientSpec& gradient,
                                                         const RectF& filled);

inline D2D1_POINT_2F ToDirect2d(PointF point) {
    return {point.x, point.y};
}

inline D2D1_RECT_F ToDirect2d(const RectF& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

inline D2D1::Matrix3x2F ToDirect2d(const Matrix2D& matrix) {
    return {matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy};
}

// From the canvas's units to its target's.
inline Matrix2D CanvasTransform(const Canvas& canvas) {
    return {
        .m11 = canvas.pixelsPerUnit.x, .m22 = canvas.pixelsPerUnit.y, .dx = -canvas.origin.x, .dy = -canvas.origin.y};
}

}  // namespace velto
