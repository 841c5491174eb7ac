// Writing a styled text as RTF, which is how the host takes a styled tip.
#include <string>
#include <unordered_map>

#include "core/numbers.h"
#include "render/styled_text.h"

namespace velto {
namespace {

constexpr char16_t kLastAscii = 0x7F;
constexpr int32_t kReaderColor = 0;    // the first of the table, left empty: the reader's own text colour
constexpr int32_t kFirstRunColor = 2;  // after the default colour and white

// The font and colour tables are written first and add one number for each run, so `fonts` and
// `colors` stay parallel to the text's list of runs. `current` is the run whose formatting is in
// force, and null where the text has none.
struct Writer {
    UString rtf;
    DynArray<int32_t> fonts;  // the number of each run's font and colour
    DynArray<int32_t> colors;
    const StyleRun* current = nullptr;
};

void Write(Writer& writer, TextView control) {
    UStringAppendText(writer.rtf, control);
}

void Write(Writer& writer, TextView control, int64_t number) {
    Write(writer, control);
    UStringAppendInt(writer.rtf, number);
}

void WriteEscaped(Writer& writer, char16_t unit) {
    if (unit > kLastAscii) {
        Write(writer, u"\\u", static_cast<int16_t>(unit));
        return Write(writer, u"?");
    }
    if (unit == u'\\' || unit == u'{' || unit == u'}') Write(writer, u"\\");
    UStringAppendChar(writer.rtf, unit);
}

void WriteFontEntry(Writer& writer, int32_t number, TextView family) {
    Write(writer, u"{\\f", number);
    if (!UStringLeadingDigits(family).empty()) Write(writer, u" ");  // or they would lengthen the number
    for (const char16_t unit : family) {
        // A bare semicolon would end the entry, so one within the name goes out as its hex code.
        if (unit == u';') {
            Write(writer, u"\\'3b");
        } else {
            WriteEscaped(writer, unit);
        }
    }
    Write(writer, u";}");
}

// Families that differ only in the case of ASCII letters share one entry, which keeps the first
// spelling. Runs in Arial, ARIAL and Times write two entries and leave 0, 0, 1 in `fonts`.
void WriteFontTable(Writer& writer, std::span<const StyleRun> runs) {
    std::unordered_map<std::u16string, int32_t> numbers;
    Write(writer, u"{\\fonttbl");
    for (const StyleRun& run : runs) {
        std::u16string key(run.font.family.view());
        std::ranges::transform(key, key.begin(), AsciiUpper);
        // The size is read before the insertion, so a new family gets the next number, counting
        // from 0.
        const auto [entry, isNew] = numbers.try_emplace(std::move(key), static_cast<int32_t>(numbers.size()));
        if (isNew) WriteFontEntry(writer, entry->second, run.font.family);
        ArrayAppend(writer.fonts, entry->second);
    }
    Write(writer, u"}\n");
}

void WriteColorEntry(Writer& writer, Color16 color) {
    // The parts of a colour have 16 bits here and 8 in RTF, so 0xFFFF becomes 255.
    Write(writer, u"\\red", color.red >> 8);
    Write(writer, u"\\green", color.green >> 8);
    Write(writer, u"\\blue", color.blue >> 8);
    Write(writer, u";");
}

void WriteColorTable(Writer& writer, std::span<const StyleRun> runs) {
    std::unordered_map<uint64_t, int32_t> numbers;
    // The semicolon closes the empty entry 0 and white takes 1. Both must come before the loop, as
    // the runs' numbers start at kFirstRunColor.
    Write(writer, u"{\\colortbl;");
    WriteColorEntry(writer, kWhite);
    for (const StyleRun& run : runs) {
        if (run.color.alpha == 0) {
            ArrayAppend(writer.colors, kReaderColor);
            continue;
        }
        const uint64_t key = uint64_t{run.color.red} << 32 | uint64_t{run.color.green} << 16 | run.color.blue;
        const auto [entry, isNew] = numbers.try_emplace(key, kFirstRunColor + static_cast<int32_t>(numbers.size()));
        if (isNew) WriteColorEntry(writer, run.color);
        ArrayAppend(writer.colors, entry->second);
    }
    Write(writer, u"}\n");
}

bool IsBold(const StyleRun* run) {
    return run && (run->font.flags & kFontBold);
}

void ChangeRun(Writer& writer, const StyledText& styled, const StyleRun* run) {
    if (run == writer.current) return;
    // The brace undoes whatever was set inside the bold group, so it has to come before the words
    // of the new run.
    if (IsBold(writer.current)) Write(writer, u"}");
    writer.current = run;
    if (!run) return Write(writer, u"\\pard\\plain\n");
    // The run is found by its address, so it must be an element of `styled.runs` and not a copy.
    // Positions count from 1.
    const int32_t index = ArrayPositionOf(styled.runs, run) - 1;
    Write(writer, u"\\f", writer.fonts[index]);
    // RTF gives sizes in half points, so 12 is written as \fs24.
    Write(writer, u"\\fs", int64_t{2} * Truncate(run->font.size));
    Write(writer, u"\\cf", writer.colors[index]);
    Write(writer, IsBold(run) ? u"\n{\\b " : u"\n");
}

void WriteStretch(Writer& writer, const StyledText& styled, const RunStretch& stretch) {
    const TextView text = styled.text;
    for (int32_t index = stretch.start; index < stretch.start + stretch.length; ++index) {
        // CR LF is one line break, written at the CR. Looking back in the whole text finds the
        // pair even when a run ends between the two.
        if (text[index] == u'\n' && index > 0 && text[index - 1] == u'\r') continue;
        ChangeRun(writer, styled, stretch.first);
        if (text[index] == u'\r') {
            Write(writer, u"\\\n");
        } else {
            WriteEscaped(writer, text[index]);
        }
    }
}

}  // namespace

UString StyledTextToRtf(const StyledText& styled) {
    Writer writer{u"{\\rtf1\\ansi"};
    if (!styled.runs.empty()) {
        WriteFontTable(writer, styled.runs);
        WriteColorTable(writer, styled.runs);
    } else if (!styled.text.empty()) {
        Write(writer, u" ");  // or the text would lengthen the control word
    }
    for (const RunStretch& stretch : StyleRunsSplit(styled.runs, 0, styled.text.length())) {
        WriteStretch(writer, styled, stretch);
    }
    // A bold group that is still open at the end needs its own brace before the one that closes
    // the document.
    Write(writer, IsBold(writer.current) ? u"}}" : u"}");
    return std::move(writer.rtf);
}

}  // namespace velto
