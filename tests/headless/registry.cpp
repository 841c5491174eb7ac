// The registry of the headless build.
#include "platform/registry.h"

#include "tests/headless/machine.h"

namespace velto {

using headless::machine;

std::optional<std::u16string> RegistryReadText(const std::u16string& path, const std::u16string& valueName) {
    const auto key = machine.registry.find(path);
    // A missing key and a missing value both give nullopt, which keeps them apart from a value
    // that is an empty text.
    if (key == machine.registry.end() || !key->second.contains(valueName)) return std::nullopt;
    return key->second.at(valueName);
}

std::vector<std::u16string> RegistryListSubkeys(const std::u16string& path) {
    std::vector<std::u16string> names;
    for (const auto& [keyPath, values] : machine.registry) {
        // The backslash belongs to the prefix, so a path doesn't match itself or a longer sibling,
        // and the + 1 leaves it out of the name.
        if (keyPath.starts_with(path + u'\\')) names.push_back(keyPath.substr(path.size() + 1));
    }
    return names;
}

}  // namespace velto
