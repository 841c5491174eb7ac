// Making a render target, opening and closing it, and its clip.
#include <cmath>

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

// Draws in the device's pixels, from the surface's top left corner on.
std::shared_ptr<Canvas> CanvasOnDevice(HDC device, const RECT& surface, float pixelsPerUnit) {
    const GraphicsObjects& graphics = Graphics();
    if (!device || !graphics.direct2d || surface.right <= surface.left || surface.bottom <= surface.top) return nullptr;
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        graphics.hardware ? D2D1_RENDER_TARGET_TYPE_HARDWARE : D2D1_RENDER_TARGET_TYPE_SOFTWARE,
        {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE},
        kDeviceDpi,
        kDeviceDpi};

    ComPtr<ID2D1DCRenderTarget> target;
    if (FAILED(graphics.direct2d->CreateDCRenderTarget(&properties, &target))) return nullptr;
    if (FAILED(target->BindDC(device, &surface))) return nullptr;
    auto canvas = CanvasOn(target, nullptr, pixelsPerUnit);
    if (canvas) canvas->origin = {static_cast<float>(surface.left), static_cast<float>(surface.top)};
    return canvas;
}

}  // namespace

std::shared_ptr<Canvas> CanvasForWindow(void* deviceContext, const RectF& rect) {
    // Whole pixels that cover the rectangle; the window has none left of or above its origin.
    const RECT surface{std::max(Truncate(std::floor(rect.left)), 0), std::max(Truncate(std::floor(rect.top)), 0),
                       Truncate(std::ceil(rect.right)), Truncate(std::ceil(rect.bottom))};
    return CanvasOnDevice(static_cast<HDC>(deviceContext), surface, 1);
}

std::shared_ptr<Canvas> CanvasForPrinter(void* deviceContext, float pixelsPerUnit, RectF& bounds) {
    const HDC device = static_cast<HDC>(deviceContext);
    const RECT page{0, 0, device ? GetDeviceCaps(device, HORZRES) : 0, device ? GetDeviceCaps(device, VERTRES) : 0};
    auto canvas = CanvasOnDevice(device, page, pixelsPerUnit);
    if (canvas) bounds = {0, 0, static_cast<float>(page.right), static_cast<float>(page.bottom)};
    return canvas;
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
