// A surface that the system draws on: a device context or an offscreen bitmap. Implemented in direct2d/.
#pragma once

#include "render/primitives.h"

namespace velto {

// Each is null when it cannot be made.
// Covers a rectangle of a window's device context, in the window's pixels, whatever the size of the screen.
std::shared_ptr<Canvas> CanvasForWindow(void* deviceContext, const RectF& rect);
// Covers all of a printer's page, and gives its size.
std::shared_ptr<Canvas> CanvasForPrinter(void* deviceContext, float pixelsPerUnit, RectF& bounds);
// The size is in pixels, and above 0.
std::shared_ptr<Canvas> CanvasForBitmap(int32_t width, int32_t height, float dpiX, float dpiY);

void CanvasBegin(Canvas& canvas);
void CanvasEnd(Canvas& canvas);

// Replaces the clip. Its edges are aliased, so that clips which touch leave no seam.
void CanvasSetClip(Canvas& canvas, const RectF& clip);

void CanvasDraw(Canvas& canvas, const LineShape& line);
void CanvasDraw(Canvas& canvas, const RectShape& shape);
void CanvasDraw(Canvas& canvas, const EllipseShape& shape);
void CanvasDraw(Canvas& canvas, const PathShape& shape);
void CanvasDraw(Canvas& canvas, const PiecesShape& shape);
void CanvasDraw(Canvas& canvas, const ImageShape& shape);
void CanvasDraw(Canvas& canvas, const TextShape& shape);

}  // namespace velto
