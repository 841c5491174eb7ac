// Pictures: reading, encoding and drawing them. Whatever fails leaves an empty picture, which draws nothing.
#pragma once

#include <memory>

#include "core/host_records.h"
#include "core/ustring.h"
#include "render/draw_context.h"

namespace velto {

enum class ImageKind : int32_t {
    None = 0,
    Jpeg = 1,
    Png = 2,
    Bmp = 3,
    Gif = 4,
    Tiff = 5,
    Pdf = 6,
    Svg = 7,
    Emf = 8,
    JpegXr = 9,
    Dds = 10,
};

enum class ImageFit {
    Centered = 1,
    Stretched = 2,
    TopLeft = 3,
    TopLeftCut = 4,
    Scaled = 5,
    ScaledCentered = 6,
    Tiled = 7,
};

// A decoded bitmap or metafile.
struct NativeImage;

struct ImageRecord {
    std::shared_ptr<NativeImage> native;
    int32_t width = 0;  // pixels
    int32_t height = 0;
    ImageKind kind = ImageKind::None;
    ImageFit fit = ImageFit::TopLeft;
    ByteArray bytes;  // as the host gave them, or as encoded

    bool empty() const { return !native; }
};

// We make no bitmap of more than half a gigabyte, whatever a command or a file's header asks for.
constexpr bool ImageSizeIsPossible(int32_t width, int32_t height) {
    constexpr int64_t kMostPixels = int64_t{1} << 27;
    return width > 0 && height > 0 && int64_t{width} * height <= kMostPixels;
}

TextView ImageMimeType(ImageKind kind);

ImageRecord ImageDecodeHostPicture(HostPicture picture);
ImageRecord ImageLoadFile(TextView path);
// The folder ends in its backslash.
ImageRecord ImageLoadNamed(TextView name, TextView folder);

// What a finished pass drew into the context's bitmap, encoded; without bytes when that fails.
ImageRecord ImageFromDrawContext(const DrawContext& context, ImageKind kind);

// Placed by the picture's fit, and cut to the rectangle.
void DrawImage(DrawContext& context, const ImageRecord& image, const RectF& rect, int32_t opacityPercent = 100);

// The picture's own size, at a top-left corner.
inline RectF ImageRectAt(const ImageRecord& image, PointF corner) {
    return {corner.y, corner.x, corner.x + static_cast<float>(image.width),
            corner.y + static_cast<float>(image.height)};
}

}  // namespace velto
