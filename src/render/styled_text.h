// Runs of fonts and colours over a text, and the host's markup for them.
#pragma once

#include <span>

#include "render/color.h"
#include "render/font.h"

namespace velto {

// The colour of a run that has none of its own, as a tip's words without one: RTF gives them the reader's text
// colour, which suits the reader's background.
constexpr Color16 kNoTextColor{0, 0, 0, 0.0f};

struct StyleRun {
    FontSpec font;
    Color16 color;                      // kNoTextColor, or any colour with alpha 0, for none
    Color16 background{0, 0, 0, 0.0f};  // alpha 0 for none
    int32_t start = 0;                  // the first and last character, from 1
    int32_t end = 0;
};

// Runs added by command may overlap, and may reach past the end of the text.
struct StyledText {
    UString text;
    DynArray<StyleRun> runs;
};

// A stretch of a text within which no run starts or ends.
struct RunStretch {
    int32_t start = 0;  // an index
    int32_t length = 0;
    const StyleRun* first = nullptr;  // of the runs over it, in list order; null without any
    const StyleRun* last = nullptr;
    int16_t flags = kFontPlain;  // of all their fonts
};

// The stretches of a whole text of `length` units, in order, with the runs moved right by `shift`.
DynArray<RunStretch> StyleRunsSplit(std::span<const StyleRun> runs, int32_t shift, int64_t length);

// Replaces text and runs. False after a malformed span tag, where what was read before it stays.
bool StyledTextParse(StyledText& styled, TextView markup, const FontSpec& defaultFont, Color16 defaultColor);

UString StyledTextToRtf(const StyledText& styled);

}  // namespace velto
