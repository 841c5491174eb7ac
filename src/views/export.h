// A whole calendar area as an SVG document or an encoded bitmap.
#pragma once

#include <optional>

#include "model/area.h"
#include "render/image.h"

namespace velto {

// Nothing for a format that cannot be written, or when the picture cannot be made. A metafile has no bytes.
// With both resolutions above 0 a bitmap has dpi / 96 pixels a unit. Re-entrant: reports a pending scroll.
std::optional<ByteArray> ViewExportPicture(CalendarArea& area, ImageKind format, int32_t dpiX, int32_t dpiY);

}  // namespace velto
