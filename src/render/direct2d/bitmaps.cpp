// Decoding and encoding bitmaps with WIC.
#include "render/direct2d/canvas_state.h"
#include "render/direct2d/native_image.h"

namespace velto {
namespace {

// Moves pictures between encoded bytes, WIC bitmaps and canvases. Loading from memory or from a
// file ends in TakeFirstFrame, which turns the frame into premultiplied BGRA and hands it to
// TakeBitmap; the bitmap of a finished set of canvases enters through TakeBitmap too. Encoding
// goes the other way, through a stream in memory that is read back into an array. Without an
// imaging factory in Graphics(), decoding leaves the image as it was and encoding gives an empty
// array.
struct Container {
    ImageKind kind;
    const GUID& format;
};

// Not every set of Windows headers has this one.
constexpr GUID kContainerFormatDds{0x9967CB95, 0x2E85, 0x4AC8, {0x8C, 0xA2, 0x83, 0xD7, 0xCC, 0xD4, 0x25, 0xC9}};

// Read both ways: decoding looks up the kind by format, encoding the format by kind. A kind
// without an entry cannot be encoded.
const Container kContainers[] = {
    {ImageKind::Jpeg, GUID_ContainerFormatJpeg}, {ImageKind::Png, GUID_ContainerFormatPng},
    {ImageKind::Bmp, GUID_ContainerFormatBmp},   {ImageKind::Gif, GUID_ContainerFormatGif},
    {ImageKind::Tiff, GUID_ContainerFormatTiff}, {ImageKind::JpegXr, GUID_ContainerFormatWmp},
    {ImageKind::Dds, kContainerFormatDds},
};

constexpr float kBestQuality = 1;

struct PixelSize {
    int32_t width;
    int32_t height;
};

PixelSize SizeOf(IWICBitmapSource& source) {
    UINT width = 0, height = 0;
    source.GetSize(&width, &height);
    return {Saturate<int32_t>(width), Saturate<int32_t>(height)};
}

// `bitmap` must not be null. The size is read from the bitmap itself, so the record and its pixels
// agree.
void TakeBitmap(ImageRecord& image, const ComPtr<IWICBitmap>& bitmap) {
    const PixelSize size = SizeOf(*bitmap.Get());
    image.native = std::make_shared<NativeImage>(bitmap, nullptr);
    image.width = size.width;
    image.height = size.height;
}

// Reads all pixels at once, so that a damaged picture fails here and no file stays open.
void TakeFirstFrame(ImageRecord& image, IWICImagingFactory& imaging, IWICBitmapDecoder& decoder) {
    // Only frame 0 is taken: an animated GIF gives its first picture, a TIFF of several pages its
    // first page.
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder.GetFrame(0, &frame))) return;
    const PixelSize size = SizeOf(*frame.Get());
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmap> bitmap;
    // The size is checked before any pixels are converted. The target format is the one that
    // bitmap canvases are made in, and a failure at any step leaves `image` untouched.
    if (ImageSizeIsPossible(size.width, size.height) && SUCCEEDED(imaging.CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(imaging.CreateBitmapFromSource(converter.Get(), WICBitmapCacheOnLoad, &bitmap))) {
        TakeBitmap(image, bitmap);
    }
}

// A format that WIC can open but the table lacks, such as an icon file, gives None.
ImageKind ImageKindFromContainer(IWICBitmapDecoder& decoder) {
    GUID format{};
    decoder.GetContainerFormat(&format);
    const Container* found = std::ranges::find_if(kContainers, [&](auto& known) { return known.format == format; });
    return found == std::end(kContainers) ? ImageKind::None : found->kind;
}

// Encoders that have no such option refuse it, which does no harm.
void AskForBestQuality(IPropertyBag2& options) {
    // PROPBAG2 takes a pointer to writable text, so the name is an array of its own, which lives
    // until Write has returned.
    wchar_t name[] = L"ImageQuality";
    PROPBAG2 option{};
    option.pstrName = name;
    VARIANT value{};
    value.vt = VT_R4;
    value.fltVal = kBestQuality;
    options.Write(1, &option, &value);
}

bool WriteFrame(IWICBitmapEncoder& encoder, IWICBitmap& bitmap) {
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    if (FAILED(encoder.CreateNewFrame(&frame, &options))) return false;
    // Must come before Initialize, which is where the encoder takes its options.
    AskForBestQuality(*options.Get());
    if (FAILED(frame->Initialize(options.Get()))) return false;
    double dpiX = 0, dpiY = 0;
    // The resolution is optional: a bitmap without a usable one is still written.
    if (SUCCEEDED(bitmap.GetResolution(&dpiX, &dpiY)) && dpiX > 0 && dpiY > 0) frame->SetResolution(dpiX, dpiY);
    return SUCCEEDED(frame->WriteSource(&bitmap, nullptr)) && SUCCEEDED(frame->Commit());
}

ByteArray BytesOfStream(IStream& stream) {
    ULARGE_INTEGER size{};
    ByteArray bytes;
    ULONG read = 0;
    // Seeking to the end tells the size; the stream must then go back to its start, or Read would
    // find nothing.
    const bool whole = SUCCEEDED(stream.Seek({}, STREAM_SEEK_END, &size)) &&
                       ArraySetCount(bytes, static_cast<int64_t>(size.QuadPart)) &&
                       SUCCEEDED(stream.Seek({}, STREAM_SEEK_SET, nullptr)) &&
                       SUCCEEDED(stream.Read(bytes.begin(), bytes.count, &read)) && read == size.QuadPart;
    // A partial read is dropped, so the caller gets either the whole stream or an empty array.
    if (!whole) ArrayFree(bytes);
    return bytes;
}

}  // namespace

// The stream holds a copy of the bytes and frees it with its last reference, so `bytes` need not
// outlive the call. It is rewound because writing leaves the position at the end, where a decoder
// would start. With no bytes it is a blank stream, which CodecEncode writes into.
ComPtr<IStream> StreamOfBytes(std::span<const uint8_t> bytes) {
    ComPtr<IStream> stream;
    const bool made =
        SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
        (bytes.empty() || SUCCEEDED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr))) &&
        SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return made ? stream : nullptr;
}

// WIC picks the decoder from the content. Unlike CodecLoadFile, this does not set `image.kind`.
void CodecDecodeBitmap(ImageRecord& image, std::span<const uint8_t> bytes) {
    IWICImagingFactory* imaging = Graphics().imaging.Get();
    const ComPtr<IStream> stream = StreamOfBytes(bytes);
    ComPtr<IWICBitmapDecoder> decoder;
    if (imaging && stream &&
        SUCCEEDED(imaging->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder))) {
        TakeFirstFrame(image, *imaging, *decoder.Get());
    }
}

void CodecLoadFile(ImageRecord& image, TextView path) {
    IWICImagingFactory* imaging = Graphics().imaging.Get();
    ComPtr<IWICBitmapDecoder> decoder;
    if (imaging && SUCCEEDED(imaging->CreateDecoderFromFilename(WideText(path).c_str(), nullptr, GENERIC_READ,
                                                                WICDecodeMetadataCacheOnDemand, &decoder))) {
        TakeFirstFrame(image, *imaging, *decoder.Get());
        // Set whenever the file could be opened as a picture, even if its first frame was not
        // taken, so the kind alone does not prove that there are pixels.
        image.kind = ImageKindFromContainer(*decoder.Get());
    }
}

// Call it after CanvasEnd on each canvas: that is when tiles copy their pixels into the whole
// bitmap, and when a failed canvas drops its bitmap. One failed tile therefore rejects the
// picture. The tiles share one bitmap, so the first canvas's stands for all.
void CodecTakeCanvas(ImageRecord& image, const Canvases& canvases) {
    const auto drawn = [](const std::shared_ptr<Canvas>& canvas) { return canvas->bitmap != nullptr; };
    if (!canvases.empty() && std::ranges::all_of(canvases, drawn)) TakeBitmap(image, canvases.front()->bitmap);
}

ByteArray CodecEncode(const NativeImage& image, ImageKind kind) {
    IWICImagingFactory* imaging = Graphics().imaging.Get();
    const Container* container = std::ranges::find(kContainers, kind, &Container::kind);
    const ComPtr<IStream> stream = StreamOfBytes({});
    if (!imaging || !image.bitmap || container == std::end(kContainers) || !stream) return {};
    ComPtr<IWICBitmapEncoder> encoder;
    // The frame is committed inside WriteFrame, before the encoder; the stream is complete only
    // after both.
    const bool written = SUCCEEDED(imaging->CreateEncoder(container->format, nullptr, &encoder)) &&
                         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
                         WriteFrame(*encoder.Get(), *image.bitmap.Get()) && SUCCEEDED(encoder->Commit());
    return written ? BytesOfStream(*stream.Get()) : ByteArray();
}

}  // namespace velto
