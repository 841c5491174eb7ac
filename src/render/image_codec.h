// What pictures need of the system. Implemented in direct2d/.
#pragma once

#include <span>

#include "render/image.h"

namespace velto {

// Each sets the picture's decoded form and its size, or leaves the picture as it is.
void CodecDecodeBitmap(ImageRecord& image, std::span<const uint8_t> bytes);
void CodecDecodeMetafile(ImageRecord& image, std::span<const uint8_t> bytes);
void CodecTakeHostMetafile(ImageRecord& image, HostPicture picture);
// Nothing unless every tile has been drawn.
void CodecTakeCanvas(ImageRecord& image, const Canvases& canvases);
// Also sets the kind.
void CodecLoadFile(ImageRecord& image, TextView path);

// No bytes for a metafile, or when the system has no encoder for the kind.
ByteArray CodecEncode(const NativeImage& image, ImageKind kind);

}  // namespace velto
