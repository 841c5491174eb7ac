// Turning the metafiles of GDI+ into those of Direct2D.
#include "render/direct2d/native_image.h"

// After the headers of COM, which it needs and does not include.
#include <gdiplus.h>

#include "core/host_bridge.h"

namespace velto {
namespace {

namespace flat = Gdiplus::DllExports;

// Keeps GDI+ running for a scope, whether or not the host has started it.
struct GdiplusScope {
    ULONG_PTR token = 0;
    bool running = false;

    GdiplusScope() {
        const Gdiplus::GdiplusStartupInput input;
        running = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }
    GdiplusScope(const GdiplusScope&) = delete;
    ~GdiplusScope() {
        if (running) Gdiplus::GdiplusShutdown(token);
    }
};

// No bytes for an image that is no metafile.
ByteArray EnhancedMetafileBytes(Gdiplus::GpImage* source) {
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    HENHMETAFILE handle = nullptr;
    flat::GdipGetImageType(source, &type);
    if (type != Gdiplus::ImageTypeMetafile ||
        flat::GdipGetHemfFromMetafile(static_cast<Gdiplus::GpMetafile*>(source), &handle) != Gdiplus::Ok) {
        return {};
    }
    const UINT size = GetEnhMetaFileBits(handle, 0, nullptr);
    ByteArray bytes;
    if (!ArraySetCount(bytes, size) || GetEnhMetaFileBits(handle, size, bytes.begin()) != size) ArrayFree(bytes);
    DeleteEnhMetaFile(handle);
    return bytes;
}

// Deletes the source.
void ImageLoadEmf(ImageRecord& image, Gdiplus::GpImage* source) {
    const ByteArray bytes = EnhancedMetafileBytes(source);
    flat::GdipDisposeImage(source);

    const auto factory = ComQuery<ID2D1Factory1>(Graphics().direct2d);
    const ComPtr<IStream> stream = StreamOfBytes(bytes);
    ComPtr<ID2D1GdiMetafile> metafile;
    D2D1_RECT_F bounds{};
    if (bytes.empty() || !factory || !stream || FAILED(factory->CreateGdiMetafile(stream.Get(), &metafile)) ||
        FAILED(metafile->GetBounds(&bounds)) || !ImageSizeIsPossible(Truncate(bounds.right), Truncate(bounds.bottom))) {
        return;
    }
    image.native = std::make_shared<NativeImage>(nullptr, metafile);
    image.width = Truncate(bounds.right);
    image.height = Truncate(bounds.bottom);
}

}  // namespace

void CodecDecodeMetafile(ImageRecord& image, std::span<const uint8_t> bytes) {
    const GdiplusScope gdiplus;
    const ComPtr<IStream> stream = StreamOfBytes(bytes);
    Gdiplus::GpImage* source = nullptr;
    if (gdiplus.running && stream && flat::GdipLoadImageFromStream(stream.Get(), &source) == Gdiplus::Ok) {
        ImageLoadEmf(image, source);
    }
}

void CodecTakeHostMetafile(ImageRecord& image, HostPicture picture) {
    if (void* source = HostGetPictureMetafile(picture)) ImageLoadEmf(image, static_cast<Gdiplus::GpImage*>(source));
}

}  // namespace velto
