// Picture export: the ordinary pass, on a target of the picture's size.
#include "views/export.h"

#include "views/layout.h"
#include "views/render_pass.h"

namespace velto {
namespace {

// Draws the area into an SVG or bitmap context and returns the encoded bytes. ViewExportPicture
// sorts out the formats; Encode takes the size from ExportSize, then binds, draws and reads the
// context in that order. An empty array from Encode counts as failure.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// As the host has set it, else what the area shows beside its scroll bars.
PictureSize ExportSize(CalendarArea& area) {
    const AreaOptions& options = area.options;
    // Both must be above 0: 800 by 0 falls through to the layout's size.
    if (options.exportWidth > 0 && options.exportHeight > 0) return {options.exportWidth, options.exportHeight};
    if (!area.form.offscreen) LayoutArea(area);
    const RectF& rect = area.form.offscreen ? area.layout.area : area.layout.inner;
    // Drops fractions, so 640.9 gives 640; a negative extent gives 0.
    return {std::max(Truncate(rect.width()), 0), std::max(Truncate(rect.height()), 0)};
}

ByteArray Encode(CalendarArea& area, ImageKind format, int32_t dpiX, int32_t dpiY) {
    const auto [width, height] = ExportSize(area);
    DrawContext context;
    if (format == ImageKind::Svg) {
        DrawContextBindSvg(context, width, height);
    } else if (!DrawContextBindBitmap(context, width, height, dpiX, dpiY)) {
        return {};
    }
    DrawBeginDraw(context);
    ViewRenderOffscreen(area, context, {0, 0, ToFloat(width), ToFloat(height)});
    DrawEndDraw(context);
    return format == ImageKind::Svg ? DrawContextExportSvg(context) : ImageFromDrawContext(context, format).bytes;
}

}  // namespace

std::optional<ByteArray> ViewExportPicture(CalendarArea& area, ImageKind format, int32_t dpiX, int32_t dpiY) {
    if (!InRange(format, ImageKind::Jpeg, ImageKind::Dds) || format == ImageKind::Pdf) return std::nullopt;
    // Must come before the empty check below, which would turn it into nullopt.
    if (format == ImageKind::Emf) return ByteArray();
    ByteArray bytes = Encode(area, format, dpiX, dpiY);
    // Comes after drawing has ended, as it may re-enter; a failed encoding reports too.
    ViewReportScroll(area);
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace velto
