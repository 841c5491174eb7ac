// Texts and numbers as iCalendar writes them.
#pragma once

#include "core/utf8.h"

namespace velto {

// A line break becomes a CR, as the host writes it, and a space right after the colon is dropped.
UString ICalUnescapeText(std::string_view value);

// CR, LF and CR LF each count as one line break, so no value can start a line of its own.
void ICalWriteText(ByteArray& out, TextView text);
// Likewise, but commas and semicolons are part of an address and stay bare.
void ICalWriteUri(ByteArray& out, TextView uri);

// Removes the digits at the start. Their value is 0 when there are none, and stops at INT32_MAX + 1.
int64_t ICalTakeNumber(std::string_view& text);
void ICalWriteNumber(ByteArray& out, int64_t number);

}  // namespace velto
