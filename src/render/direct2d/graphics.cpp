// Making and releasing the process-wide graphics objects.
#include "render/graphics.h"

#include <span>

#include "render/direct2d/graphics_objects.h"
#include "render/text_kept_lines.h"

namespace velto {
namespace {

// Builds one process-wide set of Direct2D, DirectWrite, WIC and Direct3D objects, which callers
// reach through Graphics(). GraphicsInit empties the set and then makes the objects in a chain
// that stops at the first failure: what was made before it stays, and what comes after is null.
// The Direct2D device comes last because it needs both the Direct2D factory and the Direct3D
// device. GraphicsRelease empties the set again, fonts included.
constexpr D3D_FEATURE_LEVEL kFeatureLevels[] = {D3D_FEATURE_LEVEL_11_1, D3D_FEATURE_LEVEL_11_0, D3D_FEATURE_LEVEL_10_1,
                                                D3D_FEATURE_LEVEL_10_0, D3D_FEATURE_LEVEL_9_3,  D3D_FEATURE_LEVEL_9_2,
                                                D3D_FEATURE_LEVEL_9_1};

bool CreateDirect2d(GraphicsObjects& graphics) {
    const auto create = [&](const IID& version) {
        void** factory = reinterpret_cast<void**>(graphics.direct2d.GetAddressOf());
        return SUCCEEDED(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, version, nullptr, factory));
    };
    // With just the plain factory, drawing can still work, but CreateDirect2dDevice finds no
    // ID2D1Factory1 and leaves the device null.
    return create(__uuidof(ID2D1Factory1)) || create(__uuidof(ID2D1Factory));
}

bool CreateDirectWrite(GraphicsObjects& graphics) {
    IUnknown** factory = reinterpret_cast<IUnknown**>(graphics.directWrite.GetAddressOf());
    return SUCCEEDED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_ISOLATED, __uuidof(IDWriteFactory1), factory));
}

// The host has initialised COM.
bool CreateImaging(GraphicsObjects& graphics) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(graphics.imaging.GetAddressOf())));
}

bool CreateDirect3d(GraphicsObjects& graphics) {
    const auto create = [&](D3D_DRIVER_TYPE driver, std::span<const D3D_FEATURE_LEVEL> levels) {
        // Direct2D can share a Direct3D device only when it was made with BGRA support.
        return SUCCEEDED(D3D11CreateDevice(nullptr, driver, nullptr, D3D11_CREATE_DEVICE_BGRA_SUPPORT, levels.data(),
                                           static_cast<UINT>(levels.size()), D3D11_SDK_VERSION,
                                           &graphics.direct3dDevice, nullptr, nullptr));
    };
    // A runtime that does not know the newest level refuses any list that names it.
    graphics.hardware = create(D3D_DRIVER_TYPE_HARDWARE, kFeatureLevels) ||
                        create(D3D_DRIVER_TYPE_HARDWARE, std::span(kFeatureLevels).subspan(1));
    // WARP renders in software, so it counts as success while hardware stays false.
    return graphics.hardware || create(D3D_DRIVER_TYPE_WARP, kFeatureLevels);
}

void CreateDirect2dDevice(GraphicsObjects& graphics) {
    graphics.dxgiDevice = ComQuery<IDXGIDevice>(graphics.direct3dDevice);
    const auto factory = ComQuery<ID2D1Factory1>(graphics.direct2d);
    if (factory && graphics.dxgiDevice) factory->CreateDevice(graphics.dxgiDevice.Get(), &graphics.direct2dDevice);
}

}  // namespace

GraphicsObjects& Graphics() {
    // Never destroyed: when a process ends without a shutdown, the libraries behind the objects may go before us.
    static auto* const graphics = new GraphicsObjects;
    return *graphics;
}

void GraphicsInit() {
    // GetAddressOf does not release what a pointer already holds, so a second start without this
    // would leak the old factories.
    GraphicsRelease();
    GraphicsObjects& graphics = Graphics();
    if (CreateDirect2d(graphics) && CreateDirectWrite(graphics) && CreateImaging(graphics) &&
        CreateDirect3d(graphics)) {
        CreateDirect2dDevice(graphics);
    }
}

void GraphicsRelease() {
    // The struct is emptied in place, so references from Graphics() stay valid.
    Graphics() = {};
    TextKeptLinesFree();
}

bool GraphicsIsHardware() {
    return Graphics().hardware;
}

}  // namespace velto
