// Pictures as SVG elements, with their bytes in a data URI.
#include "render/image_codec.h"
#include "render/svg/element.h"

namespace velto {
namespace {

UString DataUri(ImageKind kind, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    UString uri(u"data:");
    UStringAppendText(uri, ImageMimeType(kind));
    UStringAppendText(uri, u";base64,");
    UStringAppendBase64(uri, bytes);
    return uri;
}

// Where the picture's own bytes will not do, PNG loses nothing.
UString DataUri(const ImageRecord& image) {
    if (!image.bytes.empty() && InRange(image.kind, ImageKind::Jpeg, ImageKind::Tiff)) {
        return DataUri(image.kind, image.bytes);
    }
    return DataUri(ImageKind::Png, CodecEncode(*image.native, ImageKind::Png));
}

// Null for a picture that cannot be written.
HostVariable* SharedDataUri(SvgDocument& document, const ImageRecord& image) {
    const auto [entry, isNew] = document.dataUris.try_emplace(image.native);
    std::optional<OwnedHostVariable>& shared = entry->second;
    if (isNew) {
        if (const UString uri = DataUri(image); !uri.empty()) shared.emplace(UStringToHostVar(uri));
    }
    return shared ? &shared->variable : nullptr;
}

}  // namespace

void SvgWrite(const SvgPlacement& placement, const ImageShape& shape) {
    HostVariable* uri = SharedDataUri(placement.document, shape.image);
    if (!uri) return;
    SvgAddElement(placement, u"image", [&](SvgElement& element) {
        SvgSetWholeRectAttrs(element, shape.place);
        SvgSetAttrVariable(element, u"xlink:href", *uri);
        if (shape.opacity != 1) SvgSetAttrReal(element, u"opacity", shape.opacity);
        if (shape.image.fit == ImageFit::Stretched) SvgSetAttr(element, u"preserveAspectRatio", u"none");
    });
}

}  // namespace velto
