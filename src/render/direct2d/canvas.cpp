// Making a render target, opening and closing it, and its clip.
#include <algorithm>
#include <cmath>

#include "render/direct2d/canvas_state.h"

namespace velto {
namespace {

constexpr float kDeviceDpi = USER_DEFAULT_SCREEN_DPI;

// All drawing goes through the interface of Direct2D 1.1.
std::shared_ptr<Canvas> CanvasOn(const ComPtr<ID2D1RenderTarget>& target, const ComPtr<IWICBitmap>& bitmap,
                                 PointF pixelsPerUnit) {
    const auto context = ComQuery<ID2D1DeviceContext>(target);
    return context ? std::make_shared<Canvas>(context, Graphics().direct2d, bitmap, pixelsPerUnit) : nullptr;
}

void PopClip(Canvas& canvas) {
    if (canvas.clip) canvas.target->PopAxisAlignedClip();
    canvas.clip.reset();
}

// Wine's Direct2D places a glyph that starts left of its target a pixel off, so the target of a tile that has another
// to its left starts this far further left, and its own place is as much narrower. A glyph up to this wide that
// crosses the edge between two tiles starts within the target, as it does on a target of the whole surface.
constexpr LONG kTileLeftMargin = 256;

// Tiles that together cover the surface, row by row, each with room for `leftMargin` pixels left of it, but not left
// of the surface, within the largest size of a target.
std::vector<RECT> TilesOf(const RECT& surface, LONG leftMargin) {
    std::vector<RECT> tiles;
    const LONG across = kLargestCanvas - leftMargin;
    for (LONG top = surface.top; top < surface.bottom; top += kLargestCanvas) {
        for (LONG left = surface.left; left < surface.right;) {
            const LONG right =
                std::min<LONG>(left == surface.left ? left + kLargestCanvas : left + across, surface.right);
            tiles.push_back({left, top, right, std::min<LONG>(top + kLargestCanvas, surface.bottom)});
            left = right;
        }
    }
    return tiles;
}

// A tile's pixels in units of `unitsPerPixel`.
RectF ExtentOf(const RECT& tile, float unitsPerPixelX, float unitsPerPixelY) {
    return {tile.top * unitsPerPixelY, tile.left * unitsPerPixelX, tile.right * unitsPerPixelX,
            tile.bottom * unitsPerPixelY};
}

// Draws in the device's pixels, on the part `tile` of the device, which is no larger than a target can be.
std::shared_ptr<Canvas> CanvasOnDevice(HDC device, const RECT& tile, float pixelsPerUnit) {
    const GraphicsObjects& graphics = Graphics();
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        graphics.hardware ? D2D1_RENDER_TARGET_TYPE_HARDWARE : D2D1_RENDER_TARGET_TYPE_SOFTWARE,
        {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE},
        kDeviceDpi,
        kDeviceDpi};

    ComPtr<ID2D1DCRenderTarget> target;
    if (FAILED(graphics.direct2d->CreateDCRenderTarget(&properties, &target))) return nullptr;
    if (FAILED(target->BindDC(device, &tile))) return nullptr;
    auto canvas = CanvasOn(target, nullptr, {pixelsPerUnit, pixelsPerUnit});
    if (!canvas) return nullptr;
    canvas->origin = {static_cast<float>(tile.left), static_cast<float>(tile.top)};
    canvas->extent = ExtentOf(tile, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
    return canvas;
}

// All or nothing: a surface of which some tiles could not be made is not drawn on. A target paints all of its part
// of the device when its drawing ends, so the tiles end from the last to the first: each paints its own pixels over
// the left margin of the one after it.
Canvases CanvasesOnDevice(HDC device, const RECT& surface, float pixelsPerUnit) {
    if (!device || !Graphics().direct2d || surface.right <= surface.left || surface.bottom <= surface.top) return {};
    Canvases canvases;
    for (const RECT& tile : TilesOf(surface, kTileLeftMargin)) {
        const LONG margin = tile.left > surface.left ? kTileLeftMargin : 0;
        auto canvas = CanvasOnDevice(device, {tile.left - margin, tile.top, tile.right, tile.bottom}, pixelsPerUnit);
        if (!canvas) return {};
        canvases.push_back(std::move(canvas));
    }
    std::ranges::reverse(canvases);
    return canvases;
}

// What the window can show of its device context; none when it cannot tell.
std::optional<RECT> ShownPart(HDC device) {
    RECT shown;
    switch (GetClipBox(device, &shown)) {
        case ERROR:
            return std::nullopt;
        case NULLREGION:
            return RECT{};
        default:
            return shown;
    }
}

RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

std::shared_ptr<Canvas> CanvasOnWic(const ComPtr<IWICBitmap>& pixels, const ComPtr<IWICBitmap>& whole, float dpiX,
                                    float dpiY, PointF pixelsPerUnit) {
    const D2D1_RENDER_TARGET_PROPERTIES properties{
        D2D1_RENDER_TARGET_TYPE_DEFAULT, {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, dpiX, dpiY};
    ComPtr<ID2D1RenderTarget> target;
    if (FAILED(Graphics().direct2d->CreateWicBitmapRenderTarget(pixels.Get(), &properties, &target))) return nullptr;
    return CanvasOn(target, whole, pixelsPerUnit);
}

// Drawn on at its own resolution, in units of 1/96 inch.
std::shared_ptr<Canvas> CanvasOnWhole(const ComPtr<IWICBitmap>& bitmap, int32_t width, int32_t height, float dpiX,
                                      float dpiY) {
    auto canvas = CanvasOnWic(bitmap, bitmap, dpiX, dpiY, {1, 1});
    if (canvas) canvas->extent = ExtentOf({0, 0, width, height}, kDeviceDpi / dpiX, kDeviceDpi / dpiY);
    return canvas;
}

// A canvas of the tile's size and its left margin, whose pixels go to the tile's place in the whole bitmap when its
// drawing ends. It counts in its own pixels and scales the drawing by its transform: Wine's Direct2D misplaces the
// clip of a moved drawing on a target of another resolution.
std::shared_ptr<Canvas> CanvasOnTile(const ComPtr<IWICBitmap>& whole, const RECT& tile, float dpiX, float dpiY) {
    const LONG margin = tile.left > 0 ? kTileLeftMargin : 0;
    const RECT drawn{tile.left - margin, tile.top, tile.right, tile.bottom};
    ComPtr<IWICBitmap> pixels;
    if (FAILED(Graphics().imaging->CreateBitmap(drawn.right - drawn.left, drawn.bottom - drawn.top,
                                                GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, &pixels))) {
        return nullptr;
    }
    auto canvas = CanvasOnWic(pixels, whole, kDeviceDpi, kDeviceDpi, {dpiX / kDeviceDpi, dpiY / kDeviceDpi});
    if (!canvas) return nullptr;
    canvas->extent = ExtentOf(drawn, kDeviceDpi / dpiX, kDeviceDpi / dpiY);
    canvas->origin = {static_cast<float>(drawn.left), static_cast<float>(drawn.top)};
    canvas->tile = CanvasTile{pixels, tile, margin};
    return canvas;
}

// Its place in the whole bitmap, without its margin.
bool CopyTile(const CanvasTile& tile, IWICBitmap& whole) {
    const WICRect place{tile.place.left, tile.place.top, tile.place.right - tile.place.left,
                        tile.place.bottom - tile.place.top};
    const WICRect own{tile.leftMargin, 0, place.Width, place.Height};
    ComPtr<IWICBitmapLock> lock;
    UINT stride = 0, size = 0;
    BYTE* pixels = nullptr;
    return SUCCEEDED(whole.Lock(&place, WICBitmapLockWrite, &lock)) && SUCCEEDED(lock->GetStride(&stride)) &&
           SUCCEEDED(lock->GetDataPointer(&size, &pixels)) &&
           SUCCEEDED(tile.pixels->CopyPixels(&own, stride, size, pixels));
}

}  // namespace

Canvases CanvasesForWindow(void* deviceContext, const RectF& rect, RectF& shown) {
    const HDC device = static_cast<HDC>(deviceContext);
    // Whole pixels that cover the rectangle; the window has none left of or above its origin, and a target can be no
    // larger than the window can show.
    RECT surface{std::max(Truncate(std::floor(rect.left)), 0), std::max(Truncate(std::floor(rect.top)), 0),
                 Truncate(std::ceil(rect.right)), Truncate(std::ceil(rect.bottom))};
    if (!device) return {};
    if (const std::optional<RECT> visible = ShownPart(device)) surface = Intersect(surface, *visible);
    Canvases canvases = CanvasesOnDevice(device, surface, 1);
    const RectF covered{static_cast<float>(surface.top), static_cast<float>(surface.left),
                        static_cast<float>(surface.right), static_cast<float>(surface.bottom)};
    shown = canvases.empty() ? RectF() : RectIntersect(rect, covered);
    return canvases;
}

Canvases CanvasesForPrinter(void* deviceContext, float pixelsPerUnit, RectF& bounds) {
    const HDC device = static_cast<HDC>(deviceContext);
    const RECT page{0, 0, device ? GetDeviceCaps(device, HORZRES) : 0, device ? GetDeviceCaps(device, VERTRES) : 0};
    Canvases canvases = CanvasesOnDevice(device, page, pixelsPerUnit);
    if (!canvases.empty()) bounds = {0, 0, static_cast<float>(page.right), static_cast<float>(page.bottom)};
    return canvases;
}

Canvases CanvasesForBitmap(int32_t width, int32_t height, float dpiX, float dpiY) {
    const GraphicsObjects& graphics = Graphics();
    if (!graphics.direct2d || !graphics.imaging) return {};
    ComPtr<IWICBitmap> bitmap;
    if (FAILED(graphics.imaging->CreateBitmap(width, height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad,
                                              &bitmap))) {
        return {};
    }
    bitmap->SetResolution(dpiX, dpiY);
    const std::vector<RECT> tiles = TilesOf({0, 0, width, height}, kTileLeftMargin);
    if (tiles.size() == 1) {
        auto canvas = CanvasOnWhole(bitmap, width, height, dpiX, dpiY);
        return canvas ? Canvases{canvas} : Canvases();
    }
    Canvases canvases;
    for (const RECT& tile : tiles) {
        auto canvas = CanvasOnTile(bitmap, tile, dpiX, dpiY);
        if (!canvas) return {};
        canvases.push_back(std::move(canvas));
    }
    return canvases;
}

RectF CanvasExtent(const Canvas& canvas) {
    return canvas.extent;
}

void CanvasBegin(Canvas& canvas) {
    canvas.target->BeginDraw();
    canvas.target->SetTransform(ToDirect2d(CanvasTransform(canvas)));
    canvas.target->SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
}

void CanvasEnd(Canvas& canvas) {
    PopClip(canvas);
    const bool drawn = SUCCEEDED(canvas.target->EndDraw());
    const bool placed = drawn && (!canvas.tile || !canvas.bitmap || CopyTile(*canvas.tile, *canvas.bitmap.Get()));
    if (!placed) canvas.bitmap.Reset();
}

void CanvasSetClip(Canvas& canvas, const RectF& clip) {
    if (canvas.clip == clip) return;
    PopClip(canvas);
    canvas.target->PushAxisAlignedClip(ToDirect2d(clip), D2D1_ANTIALIAS_MODE_ALIASED);
    canvas.clip = clip;
}

}  // namespace velto
