// Runs of fonts and colours over a text, and the host's markup for them.
#pragma once

#include <span>

#include "render/color.h"
#include "render/font.h"

namespace velto {

struct StyleRun {
    FontSpec font;
    Color16 color;
    Color16 background{0, 0, 0, 0.0f};  // alpha 0 for none
    int32_t start = 0;                  // the first and last character, from 1
    int32_t end = 0;
};

// Runs added by command may overlap, and may reach past the end of the text.
struct StyledText {
    UString text;
    DynArray<StyleRun> runs;
};

// Replaces text and runs. False after a malformed span tag, where what was read before it stays.
bool StyledTextParse(StyledText& styled, TextView markup, const FontSpec& defaultFont, Color16 defaultColor);

UString StyledTextToRtf(const StyledText& styled);

}  // namespace velto
