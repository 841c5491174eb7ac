// Making a render target, opening and closing it, and its clip.
#include "render/direct2d/canvas_state.h"

namespace velto {
namespace {

constexpr float kDeviceDpi = USER_DEFAULT_SCREEN_DPI;

// All drawing goes through the interface of Direct2D 1.1.
std::shared_ptr<Canvas> CanvasOn(const ComPtr<ID2D1RenderTarget>& target, const ComPtr<IWICBitmap>& bitmap,
                                 float pixelsPerUnit) {
    const auto context = ComQuery<ID2D1DeviceContext>(target);
    return context ? std::make_shared<Canvas>(context, Graphics().direct2d, bitmap, pixelsPerUnit) : nullptr;
}

void PopClip(Canvas& canvas) {
    if (canvas.clip) canvas.target->PopAxisAlignedClip();
    canvas.clip.reset();
}

}  // namespace

std::shared_ptr<Canvas> CanvasForDevice(void* deviceContext, float pixelsPerUnit, RectF& bounds) {
    const GraphicsObjects& graphics = Graphics();
    if (!deviceContext || !graphics.direct2d) return nullptr;
    const HDC device = static_cast<HDC>(deviceContext);
    const RECT surface{0, 0, GetDeviceCaps(device, HORZRES), GetDeviceCaps(device, VERTRES)};
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        graphics.hardware ? D2D1_RENDER_TARGET_TYPE_HARDWARE : D2D1_RENDER_TARGET_TYPE_SOFTWARE,
        {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE},
        kDeviceDpi,
        kDeviceDpi};

    ComPtr<ID2D1DCRenderTarget> target;
    if (FAILED(graphics.direct2d->CreateDCRenderTarget(&properties, &target))) return nullptr;
    if (FAILED(target->BindDC(device, &surface))) return nullptr;
    bounds = {0, 0, static_cast<float>(surface.right), static_cast<float>(surface.bottom)};
    return CanvasOn(target, nullptr, pixelsPerUnit);
}

std::shared_ptr<Canvas> CanvasForBitmap(int32_t width, int32_t height, float dpiX, float dpiY) {
    const GraphicsObjects& graphics = Graphics();
    if (!graphics.direct2d || !graphics.imaging) return nullptr;
    ComPtr<IWICBitmap> bitmap;
    if (FAILED(graphics.imaging->CreateBitmap(width, height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad,
                                              &bitmap))) {
        return nullptr;
    }
    bitmap->SetResolution(dpiX, dpiY);
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        D2D1_RENDER_TARGET_TYPE_DEFAULT, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, dpiX, dpiY};

    ComPtr<ID2D1RenderTarget> target;
    if (FAILED(graphics.direct2d->CreateWicBitmapRenderTarget(bitmap.Get(), &properties, &target))) return nullptr;
    return CanvasOn(target, bitmap, 1);
}

void CanvasBegin(Canvas& canvas) {
    canvas.target->BeginDraw();
    canvas.target->SetTransform(ToDirect2d(CanvasTransform(canvas)));
    canvas.target->SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
}

void CanvasEnd(Canvas& canvas) {
    PopClip(canvas);
    if (FAILED(canvas.target->EndDraw())) canvas.bitmap.Reset();
}

void CanvasSetClip(Canvas& canvas, const RectF& clip) {
    if (canvas.clip == clip) return;
    PopClip(canvas);
    canvas.target->PushAxisAlignedClip(ToDirect2d(clip), D2D1_ANTIALIAS_MODE_ALIASED);
    canvas.clip = clip;
}

}  // namespace velto
