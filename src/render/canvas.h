// A surface that the system draws on: a device context or an offscreen bitmap. Implemented in direct2d/.
#pragma once

#include "render/primitives.h"

namespace velto {

// Null when it cannot be made. Gives the size of the device.
std::shared_ptr<Canvas> CanvasForDevice(void* deviceContext, float pixelsPerUnit, RectF& bounds);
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
