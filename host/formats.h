// The host's character sets, and the few date, time and number formats that ours knows.
#pragma once

#include <string_view>

#include "host/values.h"

namespace host {

// What is not well formed becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
Text ToUtf16(std::string_view utf8);

// Format 2 is "Wed, Mar 5, 2025"; any other is "03/05/2025".
Text FormatDate(Date date, int64_t format);
// Format 2 is "13:07"; any other is "13:07:09".
Text FormatTime(int32_t seconds, int64_t format);
// The pattern is a row of zeros.
Text FormatNumber(int32_t number, std::u16string_view pattern);

}  // namespace host
