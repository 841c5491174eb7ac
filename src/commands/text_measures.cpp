// Commands that measure a text.
#include "commands/text_measures.h"

#include <cmath>

#include "commands/values.h"
#include "render/text.h"

namespace velto {

int32_t CmdTextWidth(const UString& text, const UString& family, int32_t size, int32_t flags) {
    if (!FontFits(size, flags)) return 0;
    return Truncate(std::round(FontMeasureText(FontFromCommand(family, size, flags), text)));
}

void CmdWrapTextLines(const UString& text, HostVariable& lines, int32_t width, const UString& family, int32_t size,
                      int32_t flags) {
    const FontSpec font = FontFromCommand(family, size, flags);
    const UStringList wrapped =
        FontFits(size, flags) ? TextWrapLines(text, font, static_cast<float>(width)) : UStringList();
    UStringListToParamOrEmpty(wrapped, lines);
}

}  // namespace velto
