// The entry point, and the plug-in's start and shutdown.
#include "plugin/entry.h"

#include "core/area_registry.h"
#include "core/host_bridge.h"
#include "core/plugin_state.h"
#include "platform/processes.h"
#include "platform/scroll_bars.h"
#include "plugin/area_life.h"
#include "plugin/dispatcher.h"
#include "render/graphics.h"
#include "render/placeholder.h"

namespace velto {
namespace {

enum class LifeSelector : int32_t { Start = -1, Shutdown = -2, HandOverCallback = -200 };

constexpr int32_t kHostInterfaceVersion = 0x1400;

// The host calls us again from inside our calls to it. What an inner call frees may still be in use by
// an outer one, so areas are released only when the outermost call returns.
struct EntryScope {
    static inline int32_t depth = 0;

    EntryScope() { ++depth; }
    ~EntryScope() {
        if (--depth == 0) RegistryReleaseRemoved();
    }
};

void TakeCallback(HostInitData& init) {
    HostSetCallback(init.callback);
    init.interfaceVersion = kHostInterfaceVersion;
}

void PluginShutdown() {
    AreaDestroyAll();
    ScrollUnsubclassAll();
    RegistryClear();
    PluginStateFree();
    TrayRemoveIcon();
    PlaceholderReleaseLogo();
    AreaReleaseBuiltInPictures();
    GraphicsRelease();
}

void PluginInit() {
    PluginShutdown();
    GraphicsInit();
    PluginStateCreate();
}

void LoadResourcesOnce() {
    PluginState* state = PluginGetState();
    if (!state || state->resourcesLoaded) return;
    state->resourcesLoaded = true;
    state->resourcesFolder = BundleGetResourcesFolder();
    PlaceholderLoadLogo(state->resourcesFolder);
}

void Enter(int32_t selector, void* parameters, void* data, void* result) {
    const EntryScope scope;
    switch (LifeSelector{selector}) {
        case LifeSelector::HandOverCallback:
            return TakeCallback(*static_cast<HostInitData*>(parameters));
        case LifeSelector::Start:
            TakeCallback(*static_cast<HostInitData*>(parameters));
            return PluginInit();
        case LifeSelector::Shutdown:
            return PluginShutdown();
    }
    if (selector <= 0) return;
    LoadResourcesOnce();
    PluginDispatch(selector, {static_cast<void* const*>(parameters), result, data});
}

}  // namespace
}  // namespace velto

void FourDPackex(int32_t selector, void* parameters, void* data, void* result) {
    velto::Enter(selector, parameters, data, result);
}
