// The plug-in's version.
#pragma once

#include <cstdint>
#include <string_view>

namespace velto {

constexpr std::u16string_view kVersionText = u"8.0.0";
constexpr int32_t kVersionNumber = 0x0800;

}  // namespace velto
