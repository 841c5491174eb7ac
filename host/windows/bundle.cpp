// Loading the real plug-in.
#include "host/windows/bundle.h"

#include <objbase.h>
#include <windows.h>

namespace host {

EntryPoint LoadBundle(const std::filesystem::path& bundle) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the host's duty, not the plug-in's
    const auto file = std::filesystem::absolute(bundle / "Contents/Windows64/Velto.4DX").make_preferred();
    const HMODULE module = LoadLibraryW(file.c_str());
    if (!module) return nullptr;
    return reinterpret_cast<EntryPoint>(reinterpret_cast<void*>(GetProcAddress(module, "FourDPackex")));
}

}  // namespace host
