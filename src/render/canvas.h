// A surface that the system draws on: a device context or an offscreen bitmap. Implemented in direct2d/.
#pragma once

#include "render/primitives.h"

namespace velto {

// A system target is at most this many pixels wide and high: Direct2D makes none larger than its device's textures,
// which are 16,384 pixels on current devices and 4,096 on the oldest that it runs on. A larger surface is covered by
// several canvases side by side, each a tile of it.
constexpr int32_t kLargestCanvas = 4096;

// Each is empty when nothing can be made.
// Covers a rectangle of a window's device context, in the window's pixels, as far as the window can show it: `shown` is
// that part, empty when none of the rectangle shows.
Canvases CanvasesForWindow(void* deviceContext, const RectF& rect, RectF& shown);
// Covers all of a printer's page, and gives its size.
Canvases CanvasesForPrinter(void* deviceContext, float pixelsPerUnit, RectF& bounds);
// Tiles of one bitmap; the size is in pixels, and above 0.
Canvases CanvasesForBitmap(int32_t width, int32_t height, float dpiX, float dpiY);

// What the canvas can paint, in drawing units.
RectF CanvasExtent(const Canvas& canvas);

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
