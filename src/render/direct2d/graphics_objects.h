// The process-wide objects of Direct2D, DirectWrite and WIC.
#pragma once

#include <d2d1_1.h>
#include <d3d11.h>
#include <dwrite_1.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <map>
#include <string>
#include <tuple>

#include "render/font.h"

namespace velto {

using Microsoft::WRL::ComPtr;

// Family, size, and the flags that choose a face.
using FontKey = std::tuple<std::wstring, float, int16_t>;

// Any of them may be null.
struct GraphicsObjects {
    ComPtr<ID2D1Factory> direct2d;
    ComPtr<IDWriteFactory1> directWrite;
    ComPtr<IWICImagingFactory> imaging;
    ComPtr<ID3D11Device> direct3dDevice;
    ComPtr<IDXGIDevice> dxgiDevice;
    ComPtr<ID2D1Device> direct2dDevice;
    bool hardware = false;
    std::map<FontKey, std::shared_ptr<NativeFont>> fonts;
    std::map<std::wstring, std::wstring> families;  // of fonts, the one to draw in for each that is asked for
};

// All null before the start and after the shutdown.
GraphicsObjects& Graphics();

// Null when the object is, or when it has no such interface.
template <class Interface, class Object>
ComPtr<Interface> ComQuery(const ComPtr<Object>& object) {
    ComPtr<Interface> result;
    if (object) object.As(&result);
    return result;
}

inline std::wstring WideText(TextView text) {
    return {text.begin(), text.end()};
}

}  // namespace velto
