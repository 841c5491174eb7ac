// UTF-8, in which texts cross to other programs. What is not well formed becomes U+FFFD.
#pragma once

#include "core/ustring.h"

namespace velto {

inline std::string_view BytesAsChars(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline void BytesAppendChars(ByteArray& bytes, std::string_view chars) {
    ArrayAppendItems(bytes, {reinterpret_cast<const uint8_t*>(chars.data()), chars.size()});
}

void BytesAppendText(ByteArray& bytes, TextView text);
void UStringAppendUtf8(UString& text, std::string_view utf8);

}  // namespace velto
