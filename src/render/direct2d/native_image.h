// A decoded picture, and the memory streams through which pictures are read and written.
#pragma once

#include <span>

#include "render/direct2d/graphics_objects.h"
#include "render/image_codec.h"

namespace velto {

// One of the two is set.
struct NativeImage {
    ComPtr<IWICBitmap> bitmap;  // premultiplied BGRA
    ComPtr<ID2D1GdiMetafile> metafile;
};

// A stream over a copy of the bytes, at its start; null without memory.
ComPtr<IStream> StreamOfBytes(std::span<const uint8_t> bytes);

}  // namespace velto
