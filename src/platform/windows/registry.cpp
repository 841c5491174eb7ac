// The registry, on Windows.
#include "platform/registry.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace velto {
namespace {

using TextBuffer = std::array<wchar_t, 1000>;

const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// A value in the registry need not have a terminator.
std::u16string TextOf(const TextBuffer& buffer) {
    return {buffer.begin(), std::ranges::find(buffer, L'\0')};
}

// Open for reading for a scope; `handle` is null when the key cannot be opened.
struct OpenKey {
    HKEY handle = nullptr;

    explicit OpenKey(const std::u16string& path) {
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(path), 0, KEY_READ, &handle) != ERROR_SUCCESS) handle = nullptr;
    }
    OpenKey(const OpenKey&) = delete;
    ~OpenKey() {
        if (handle) RegCloseKey(handle);
    }
};

}  // namespace

std::optional<std::u16string> RegistryReadText(const std::u16string& path, const std::u16string& valueName) {
    const OpenKey key(path);
    TextBuffer text{};
    DWORD size = sizeof text;
    auto* bytes = reinterpret_cast<BYTE*>(text.data());
    if (!key.handle || RegQueryValueExW(key.handle, Wide(valueName), nullptr, nullptr, bytes, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return TextOf(text);
}

std::vector<std::u16string> RegistryListSubkeys(const std::u16string& path) {
    const OpenKey key(path);
    std::vector<std::u16string> names;
    TextBuffer name{};
    while (key.handle && RegEnumKeyW(key.handle, names.size(), name.data(), name.size()) == ERROR_SUCCESS) {
        names.push_back(TextOf(name));
    }
    return names;
}

}  // namespace velto
