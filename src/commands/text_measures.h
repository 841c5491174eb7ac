// Commands that measure a text as an area would draw it.
#pragma once

#include "commands/handler.h"

namespace velto {

int32_t CmdTextWidth(const UString& text, const UString& family, int32_t size, int32_t flags);
void CmdWrapTextLines(const UString& text, HostVariable& lines, int32_t width, const UString& family, int32_t size,
                      int32_t flags);

}  // namespace velto
