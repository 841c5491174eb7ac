// Giving a context its target, and opening and closing a pass.
#include "render/draw_context.h"

#include "render/canvas.h"
#include "render/svg/document.h"

namespace velto {
namespace {

// Gives a drawing context its target and runs the passes over it. A bind function replaces the
// whole context, which lets go of the former target and clip, and then sets the bounds and starts
// the clip from them. Between DrawBeginDraw and DrawEndDraw the canvases take drawing; an SVG
// document has none, so both calls do nothing for it.
constexpr float kScreenDpi = 96;
// 96 / 72 is 4/3, so 12 points come to 16 pixels.
constexpr float kPixelsPerPoint = kScreenDpi / 72;

void SetBounds(DrawContext& context, const RectF& bounds) {
    context.bounds = bounds;
    DrawClipRect(context, bounds);
}

RectF RectOfSize(int32_t width, int32_t height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void DrawContextBindHdc(DrawContext& context, void* deviceContext, const RectF& area) {
    RectF shown;
    // The call also fills in the visible rectangle, so it must come before SetBounds.
    context = {.canvases = CanvasesForWindow(deviceContext, area, shown)};
    SetBounds(context, shown);
}

void DrawContextBindPrinter(DrawContext& context, void* deviceContext) {
    RectF bounds;
    context = {.canvases = CanvasesForPrinter(deviceContext, kPixelsPerPoint, bounds)};
    SetBounds(context, bounds);
}

bool DrawContextBindBitmap(DrawContext& context, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY) {
    // One resolution alone is not enough: unless both are above 0, both fall back to 96.
    const bool scaled = dpiX > 0 && dpiY > 0;
    const float resolutionX = scaled ? static_cast<float>(dpiX) : kScreenDpi;
    const float resolutionY = scaled ? static_cast<float>(dpiY) : kScreenDpi;
    // A width of 100 at 144 dpi gives 144 * 100 / 96 = 150 pixels.
    const int32_t pixelsX = Truncate(double{resolutionX} * width / kScreenDpi);
    const int32_t pixelsY = Truncate(double{resolutionY} * height / kScreenDpi);

    // Emptied before the size check, so a refused size leaves a context without a target, not the
    // old one.
    context = {};
    if (!ImageSizeIsPossible(pixelsX, pixelsY)) return false;
    context.canvases = CanvasesForBitmap(pixelsX, pixelsY, resolutionX, resolutionY);
    // The bounds stay in units: for 150 pixels at 144 dpi they are still 100 wide.
    SetBounds(context, RectOfSize(width, height));
    return !context.canvases.empty();
}

void DrawContextBindSvg(DrawContext& context, int32_t width, int32_t height) {
    context = {.svg = SvgDocCreateSvg(width, height)};
    SetBounds(context, RectOfSize(width, height));
}

void DrawBeginDraw(DrawContext& context) {
    for (const std::shared_ptr<Canvas>& canvas : context.canvases) CanvasBegin(*canvas);
}

void DrawEndDraw(DrawContext& context) {
    for (const std::shared_ptr<Canvas>& canvas : context.canvases) CanvasEnd(*canvas);
}

ByteArray DrawContextExportSvg(const DrawContext& context) {
    return context.svg ? SvgExportBytes(*context.svg) : ByteArray();
}

}  // namespace velto
