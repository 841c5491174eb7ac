// The headless build has no graphics objects, and its canvas shows nothing; its drawing is observed as SVG.
#include "render/canvas.h"

#include "render/graphics.h"

namespace velto {

struct Canvas {};

constexpr RectF kPage{.right = 3840, .bottom = 2160};

void GraphicsInit() {}
void GraphicsRelease() {}

bool GraphicsIsHardware() {
    return false;
}

std::shared_ptr<Canvas> CanvasForWindow(void* deviceContext, const RectF& rect) {
    return deviceContext && !rect.empty() ? std::make_shared<Canvas>() : nullptr;
}

std::shared_ptr<Canvas> CanvasForPrinter(void* deviceContext, float, RectF& bounds) {
    if (!deviceContext) return nullptr;
    bounds = kPage;
    return std::make_shared<Canvas>();
}

std::shared_ptr<Canvas> CanvasForBitmap(int32_t, int32_t, float, float) {
    return nullptr;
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
