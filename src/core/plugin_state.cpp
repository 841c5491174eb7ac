// The process-wide state and the bundle folder.
#include "core/plugin_state.h"

#include <optional>
#include <string>

namespace velto {
namespace {

std::optional<PluginState> gState;

// Lives as long as the module, so it is no counted array: the counters are to be zero after a shutdown.
std::u16string gBundleFolder;

}  // namespace

PluginState* PluginGetState() {
    return gState ? &*gState : nullptr;
}

void PluginStateCreate() {
    gState = PluginState{};
}

void PluginStateFree() {
    gState.reset();
}

TextView PluginGetResourcesFolder() {
    return gState ? gState->resourcesFolder.view() : TextView();
}

void BundleSetModulePath(TextView modulePath) {
    constexpr int kLevelsBelowBundle = 3;  // Contents, the platform's folder, the file
    gBundleFolder.clear();
    for (int level = 0; level < kLevelsBelowBundle; ++level) {
        const size_t separator = modulePath.rfind(u'\\');
        if (separator == TextView::npos) return;
        modulePath = modulePath.substr(0, separator);
    }
    gBundleFolder.append(modulePath).push_back(u'\\');
}

UString BundleGetResourcesFolder() {
    if (gBundleFolder.empty()) return {};
    UString folder(gBundleFolder);
    UStringAppendText(folder, u"Contents\\Resources\\");
    return folder;
}

}  // namespace velto
