// The headless build has no graphics objects, and its canvas shows nothing; its drawing is observed as SVG.
#include "render/canvas.h"

#include "render/graphics.h"
#include "render/limits.h"
#include "render/text_kept_lines.h"

namespace velto {

struct Canvas {};

constexpr RectF kPage{.right = 3840, .bottom = 2160};

void GraphicsInit() {}
void GraphicsRelease() {
    TextKeptLinesFree();
}

bool GraphicsIsHardware() {
    return false;
}

// A window shows what lies right of and below its origin.
Canvases CanvasesForWindow(void* deviceContext, const RectF& rect, RectF& shown) {
    shown = RectIntersect(rect, kWithinReach);
    shown.left = std::max(shown.left, 0.0f);
    shown.top = std::max(shown.top, 0.0f);
    if (!deviceContext || shown.empty()) shown = {};
    return shown.empty() ? Canvases() : Canvases{std::make_shared<Canvas>()};
}

Canvases CanvasesForPrinter(void* deviceContext, float, RectF& bounds) {
    if (!deviceContext) return {};
    bounds = kPage;
    return {std::make_shared<Canvas>()};
}

Canvases CanvasesForBitmap(int32_t, int32_t, float, float) {
    return {};
}

RectF CanvasExtent(const Canvas&) {
    return kWithinReach;
}

void CanvasBegin(Canvas&) {}
void CanvasEnd(Canvas&) {}
void CanvasSetClip(Canvas&, const RectF&) {}
void CanvasDraw(Canvas&, const LineShape&) {}
void CanvasDraw(Canvas&, const RectShape&) {}
void CanvasDraw(Canvas&, const EllipseShape&) {}
void CanvasDraw(Canvas&, const PathShape&) {}
void CanvasDraw(Canvas&, const PiecesShape&) {}
void CanvasDraw(Canvas&, const ImageShape&) {}
void CanvasDraw(Canvas&, const TextShape&) {}

}  // namespace velto
