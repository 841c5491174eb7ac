// Choosing what to read from a host picture, and placing a picture in a rectangle.
#include "render/image.h"

#include <cmath>

#include "core/host_bridge.h"
#include "render/image_codec.h"
#include "render/target.h"

namespace velto {
namespace {

// Finds the first usable format of a host picture, has the codec functions decode it, and works
// out where a picture lands in a rectangle. One table serves both directions between MIME names
// and kinds. Reading fills an ImageRecord whose native form stays null when nothing was decoded,
// and DrawImage checks that before it places or tiles the picture and hands it to TargetDraw.
struct MimeType {
    TextView name;
    ImageKind kind;
};

// Order matters for the way back: ImageMimeType takes the first row of a kind, so Jpeg gives
// image/jpeg and never image/jpg.
constexpr MimeType kMimeTypes[] = {
    {u"image/jpeg", ImageKind::Jpeg},      {u"image/jpg", ImageKind::Jpeg},
    {u"image/png", ImageKind::Png},        {u"image/bmp", ImageKind::Bmp},
    {u"image/gif", ImageKind::Gif},        {u"image/tiff", ImageKind::Tiff},
    {u"application/pdf", ImageKind::Pdf},  {u"image/svg+xml", ImageKind::Svg},
    {u"image/x-emf", ImageKind::Emf},      {u"image/vnd.ms-photo", ImageKind::JpegXr},
    {u"image/vnd-ms.dds", ImageKind::Dds},
};

// The host's text may hold more than the type.
ImageKind KindOfHostType(TextView hostType) {
    ImageKind kind = ImageKind::None;
    for (const MimeType& type : kMimeTypes) {
        if (hostType.find(type.name) != TextView::npos) kind = type.kind;
    }
    return kind;
}

// The first of the picture's formats that we know and that has data.
ImageRecord ReadKnownFormat(HostPicture picture) {
    for (int32_t position = 1; const auto type = HostGetPictureType(picture, position); ++position) {
        ImageRecord image{.kind = KindOfHostType(*type)};
        // Bytes are fetched only for a known kind. An unknown one leaves them empty, so the loop
        // moves on to the next format.
        if (image.kind != ImageKind::None) image.bytes = HostGetPictureBytes(picture, position);
        if (!image.bytes.empty()) return image;
    }
    return {};
}

// The smaller ratio wins, so both sides fit and the proportions stay: 200 by 100 pixels in a
// rectangle of 100 by 100 give min(0.5, 1) = 0.5, thus 100 by 50 at the top-left corner.
RectF ScaledToFit(const ImageRecord& image, const RectF& rect) {
    const RectF natural = ImageRectAt(image, {});
    const float scale = std::min(rect.width() / natural.right, rect.height() / natural.bottom);
    return {rect.top, rect.left, rect.left + natural.right * scale, rect.top + natural.bottom * scale};
}

RectF PlaceOf(const ImageRecord& image, const RectF& rect) {
    switch (image.fit) {
        case ImageFit::Centered:
            return ImageRectAt(image, {rect.left + rect.width() / 2 - static_cast<float>(image.width / 2),
                                       rect.top + rect.height() / 2 - static_cast<float>(image.height / 2)});
        case ImageFit::TopLeft:
        case ImageFit::TopLeftCut:
            return ImageRectAt(image, {rect.left, rect.top});
        case ImageFit::Scaled:
            return ScaledToFit(image, rect);
        case ImageFit::ScaledCentered: {
            const RectF scaled = ScaledToFit(image, rect);
            return RectOffset(scaled, (rect.right - scaled.right) / 2, (rect.bottom - scaled.bottom) / 2);
        }
        // Stretched ends here. Tiled does not, because DrawImage sends it to DrawTiles first.
        default:
            return rect;
    }
}

void DrawPlaced(DrawContext& context, const ImageShape& shape, const RectF& cut) {
    TargetDraw(context, shape, shape.place, cut);
}

// Only the tiles that reach into the clip.
void DrawTiles(DrawContext& context, const ImageRecord& image, const RectF& rect, float opacity) {
    const RectF visible = RectIntersect(rect, context.clip.bounds);
    if (visible.empty()) return;
    const RectF tile = ImageRectAt(image, {});
    // Steps back to the last tile edge at or before the visible part, so the pattern stays
    // anchored to the rectangle whatever the clip: with tiles 30 wide, a rectangle from 0 and a
    // clip from 70, it starts at 70 - 10 = 60.
    const float firstLeft = visible.left - std::fmod(visible.left - rect.left, tile.right);
    const float firstTop = visible.top - std::fmod(visible.top - rect.top, tile.bottom);
    for (float top = firstTop; top < visible.bottom; top += tile.bottom) {
        for (float left = firstLeft; left < visible.right; left += tile.right) {
            DrawPlaced(context, {image, RectOffset(tile, left, top), opacity}, rect);
        }
    }
}

}  // namespace

TextView ImageMimeType(ImageKind kind) {
    const MimeType* type = std::ranges::find(kMimeTypes, kind, &MimeType::kind);
    return type == std::end(kMimeTypes) ? TextView() : type->name;
}

ImageRecord ImageDecodeHostPicture(HostPicture picture) {
    ImageRecord image = ReadKnownFormat(picture);
    // Pdf and JpegXr match none of these branches: they keep their kind and bytes but get no
    // native form, so DrawImage skips them.
    if (InRange(image.kind, ImageKind::Jpeg, ImageKind::Tiff) || image.kind == ImageKind::Dds) {
        CodecDecodeBitmap(image, image.bytes);
    }
    if (image.kind == ImageKind::Emf) CodecDecodeMetafile(image, image.bytes);
    if (image.kind == ImageKind::Svg) CodecTakeHostMetafile(image, picture);
    return image;
}

ImageRecord ImageLoadFile(TextView path) {
    ImageRecord image;
    if (!path.empty()) CodecLoadFile(image, path);
    return image;
}

ImageRecord ImageLoadNamed(TextView name, TextView folder) {
    UString path(folder);
    UStringAppendText(path, name);
    return ImageLoadFile(path);
}

ImageRecord ImageFromDrawContext(const DrawContext& context, ImageKind kind) {
    ImageRecord image{.kind = kind};
    CodecTakeCanvas(image, context.canvases);
    if (!image.empty()) image.bytes = CodecEncode(*image.native, kind);
    return image;
}

void DrawImage(DrawContext& context, const ImageRecord& image, const RectF& rect, int32_t opacityPercent) {
    // Placing starts from this limited rectangle, not from the caller's. An edge that is not a
    // number makes the intersection empty, so nothing is drawn.
    const RectF limited = RectIntersect(rect, kWithinReach);
    if (image.empty() || limited.empty()) return;
    const float opacity = std::clamp(static_cast<float>(opacityPercent) / kWholePercent, 0.0f, 1.0f);
    if (image.fit == ImageFit::Tiled) return DrawTiles(context, image, limited, opacity);
    DrawPlaced(context, {image, PlaceOf(image, limited), opacity}, limited);
}

}  // namespace velto
