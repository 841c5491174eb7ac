// Drawing bitmaps and metafiles with Direct2D.
#include "render/direct2d/canvas_state.h"
#include "render/direct2d/native_image.h"

namespace velto {
namespace {

// Draws a decoded picture on a canvas, by one of two ways that depend on which member of its
// native image is set. A bitmap is turned into one of the target's own on first use and kept in
// canvas.bitmaps for later draws. A metafile is replayed inside a layer under a changed transform,
// which is put back afterwards.
void DrawBitmap(Canvas& canvas, const ImageShape& shape) {
    ID2D1RenderTarget& target = *canvas.target.Get();
    const auto [entry, isNew] = canvas.bitmaps.try_emplace(shape.image.native);
    ComPtr<ID2D1Bitmap>& bitmap = entry->second;
    // A failed conversion leaves a null entry, so later draws find it and skip the image without
    // trying again.
    if (isNew) target.CreateBitmapFromWicBitmap(shape.image.native->bitmap.Get(), nullptr, &bitmap);
    if (!bitmap) return;
    const D2D1_RECT_F place = ToDirect2d(shape.place);
    target.DrawBitmap(bitmap.Get(), &place, shape.opacity, D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, nullptr);
}

// A metafile has no opacity or place of its own: a layer gives it the one and the transform the other.
void DrawMetafile(Canvas& canvas, const ImageShape& shape) {
    ID2D1RenderTarget& target = *canvas.target.Get();
    ComPtr<ID2D1Layer> layer;
    if (FAILED(target.CreateLayer(nullptr, &layer))) return;
    const RectF& place = shape.place;
    const D2D1_LAYER_PARAMETERS parameters{
        .contentBounds = ToDirect2d(place), .maskTransform = ToDirect2d(Matrix2D{}), .opacity = shape.opacity};
    // Maps the metafile's own size onto the place: 200 wide into a place 50 wide at left 10 gives
    // m11 = 0.25 and dx = 10, so its right edge lands at 60.
    const Matrix2D overPlace{.m11 = place.width() / static_cast<float>(shape.image.width),
                             .m22 = place.height() / static_cast<float>(shape.image.height),
                             .dx = place.left,
                             .dy = place.top};
    const D2D1::Matrix3x2F usual = ToDirect2d(CanvasTransform(canvas));

    target.PushLayer(&parameters, layer.Get());
    // The left factor applies first: metafile to place, then place to target. The layer is pushed
    // before this, as its bounds are in the canvas's usual coordinates.
    target.SetTransform(ToDirect2d(overPlace) * usual);
    canvas.target->DrawGdiMetafile(shape.image.native->metafile.Get(), nullptr);
    target.SetTransform(usual);
    target.PopLayer();
}

}  // namespace

void CanvasDraw(Canvas& canvas, const ImageShape& shape) {
    if (shape.image.native->bitmap) {
        DrawBitmap(canvas, shape);
    } else {
        DrawMetafile(canvas, shape);
    }
}

}  // namespace velto
