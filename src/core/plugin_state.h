// What the plug-in knows about itself: whether it runs, and where its bundle lies.
#pragma once

#include "core/ustring.h"

namespace velto {

struct PluginState {
    UString resourcesFolder;  // with its trailing backslash; empty until the first command
    bool resourcesLoaded = false;
};

// Null before the start and after the shutdown.
PluginState* PluginGetState();
void PluginStateCreate();
void PluginStateFree();

// Empty while the plug-in does not run.
TextView PluginGetResourcesFolder();

// The module lies two folders below its bundle. A path with fewer levels leaves no bundle folder.
void BundleSetModulePath(TextView modulePath);
// Empty when there is no bundle folder.
UString BundleGetResourcesFolder();

}  // namespace velto
