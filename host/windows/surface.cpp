// Bitmaps in memory.
#include "host/windows/surface.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace host {

using Microsoft::WRL::ComPtr;

// The negative height puts row 0 at the top, so y counts downwards as in an area's rectangle. The
// bitmap selected before is kept for the destructor.
Surface::Surface(int width, int height) : context_(CreateCompatibleDC(nullptr)) {
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* pixels = nullptr;
    bitmap_ = CreateDIBSection(context_, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    original_ = SelectObject(context_, bitmap_);
}

// A bitmap cannot be deleted while a context has it selected, so the original goes back first.
Surface::~Surface() {
    SelectObject(context_, original_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
}

// A COLORREF has red in its lowest byte: 0x563412 becomes 0x123456. A point outside the bitmap
// reads as 0xFFFFFF, like white.
int32_t Surface::Pixel(int x, int y) const {
    const COLORREF color = GetPixel(context_, x, y);
    return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

// Right and bottom are exclusive: left 10 and right 110 copy 100 columns.
void Surface::CopyTo(HDC target, Rect rect) const {
    BitBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, context_, rect.left, rect.top,
           SRCCOPY);
}

// Needs COM initialized on this thread. The chain stops at the first failure and returns false;
// the frame has to be committed before the encoder.
bool Surface::SavePng(const std::filesystem::path& file) const {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> pixels;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    return SUCCEEDED(
               CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap_, nullptr, WICBitmapIgnoreAlpha, &pixels)) &&
           SUCCEEDED(factory->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->WriteSource(pixels.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

}  // namespace host
