// Learns where the bundle lies when Windows loads the module.
#include <windows.h>

#include <string>

#include "core/plugin_state.h"

namespace {

constexpr size_t kLongestPath = 32768;

// A full buffer means that the path was cut.
std::u16string ModulePath(HMODULE module) {
    std::wstring path(kLongestPath, L'\0');
    const DWORD length = GetModuleFileNameW(module, path.data(), kLongestPath);
    return length < kLongestPath ? std::u16string(path.begin(), path.begin() + length) : std::u16string();
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) velto::BundleSetModulePath(ModulePath(module));
    return TRUE;
}
