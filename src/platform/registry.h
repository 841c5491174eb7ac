// Reading the machine's part of the registry. Paths start below HKEY_LOCAL_MACHINE.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velto {

// The value as text, up to its first zero; nothing when it cannot be read.
std::optional<std::u16string> RegistryReadText(const std::u16string& path, const std::u16string& valueName);

std::vector<std::u16string> RegistryListSubkeys(const std::u16string& path);

}  // namespace velto
