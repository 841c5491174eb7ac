// The headless build knows only PNG, and of that only the size in its header. It keeps the bytes for SVG.
#include "render/image_codec.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/formats.h"

namespace velto {

struct NativeImage {
    ByteArray png;
};

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G'};
constexpr size_t kWidthOffset = 16, kHeightOffset = 20, kHeaderSize = 24;

int32_t BigEndianAt(std::span<const uint8_t> bytes, size_t offset) {
    return bytes[offset] << 24 | bytes[offset + 1] << 16 | bytes[offset + 2] << 8 | bytes[offset + 3];
}

}  // namespace

void CodecDecodeBitmap(ImageRecord& image, std::span<const uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || !std::ranges::equal(bytes.first(sizeof kSignature), kSignature)) return;
    const int32_t width = BigEndianAt(bytes, kWidthOffset), height = BigEndianAt(bytes, kHeightOffset);
    if (!ImageSizeIsPossible(width, height)) return;
    image.native = std::make_shared<NativeImage>();
    ArrayAppendItems(image.native->png, bytes);
    image.width = width;
    image.height = height;
}

void CodecLoadFile(ImageRecord& image, TextView path) {
    std::string name = host::ToUtf8(path);
    std::ranges::replace(name, '\\', '/');
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(name, error);
    ByteArray bytes;
    if (error || !ArraySetCount(bytes, static_cast<int64_t>(size))) return;
    // The C library's streams: a C++ one costs more to open than the few bytes that these files hold take to read.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
    if (!file || std::fread(bytes.begin(), 1, bytes.count, file.get()) != static_cast<size_t>(bytes.count)) return;
    CodecDecodeBitmap(image, bytes);
    if (!image.empty()) image.kind = ImageKind::Png;
}

void CodecDecodeMetafile(ImageRecord&, std::span<const uint8_t>) {}
void CodecTakeHostMetafile(ImageRecord&, HostPicture) {}
void CodecTakeCanvas(ImageRecord&, const Canvases&) {}

ByteArray CodecEncode(const NativeImage& image, ImageKind kind) {
    return kind == ImageKind::Png ? image.png : ByteArray();
}

}  // namespace velto
