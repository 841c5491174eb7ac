// The target of one drawing pass: a device context, an offscreen bitmap or an SVG document.
// Without a target every primitive does nothing, and none of them reports errors.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/array.h"
#include "render/geometry.h"

namespace velto {

struct Canvas;  // the Direct2D side
struct SvgDocument;

// The tiles of one surface, side by side, as no system target can be of any size. Each primitive is drawn on those of
// them that it reaches.
using Canvases = std::vector<std::shared_ptr<Canvas>>;

// What drawing is limited to.
struct Clip {
    DynArray<RectF> pieces;  // they do not overlap
    RectF bounds;            // of the pieces
    DynArray<RectF> parts;   // room for those that one primitive touches
};

// A local of its pass; releases its target at the end of the scope.
struct DrawContext {
    Canvases canvases;  // empty for an SVG document, or when there is no target
    std::shared_ptr<SvgDocument> svg;
    RectF bounds;
    Clip clip;
    std::optional<int32_t> svgId;  // the "id" of the SVG elements written while it is set
};

// The device context stays the host's. A window's is drawn on within the area's rectangle as far as the window shows
// it, in the window's pixels; a printer's on all of its page, in points.
void DrawContextBindHdc(DrawContext& context, void* deviceContext, const RectF& area);
void DrawContextBindPrinter(DrawContext& context, void* deviceContext);
// With both resolutions above 0 the bitmap has dpi / 96 pixels a unit. False when it cannot be made.
bool DrawContextBindBitmap(DrawContext& context, int32_t width, int32_t height, int32_t dpiX, int32_t dpiY);
void DrawContextBindSvg(DrawContext& context, int32_t width, int32_t height);

void DrawBeginDraw(DrawContext& context);
void DrawEndDraw(DrawContext& context);

// The document drawn so far, in the host's encoding; empty for any other target.
ByteArray DrawContextExportSvg(const DrawContext& context);

// Gives the SVG elements written during a scope an id.
struct SvgIdScope {
    DrawContext& context;

    SvgIdScope(DrawContext& tagged, int32_t id) : context(tagged) { context.svgId = id; }
    SvgIdScope(const SvgIdScope&) = delete;
    ~SvgIdScope() { context.svgId.reset(); }
};

}  // namespace velto
