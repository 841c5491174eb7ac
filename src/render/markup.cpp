// Reading the host's markup for styled text: nested spans, line breaks and three entities.
#include "core/numbers.h"
#include "render/styled_text.h"

namespace velto {
namespace {

constexpr TextView kLineBreaks[] = {u"<BR/>", u"<br/>", u"<br />"};
constexpr std::pair<TextView, char16_t> kEntities[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}};
// Every run has a copy of its family, so an endless name would fill the memory.
constexpr size_t kLongestFamily = 255;
constexpr size_t kColorDigits = 6;
constexpr double kPixelsPerInch = 96, kPointsPerInch = 72;

struct SpanStyle {
    TextView family;
    float size;
    int16_t flags;
    Color16 color;
    Color16 background;
};

// Drops `prefix` from the start of the text, when it stands there.
bool Take(TextView& text, TextView prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeTag(TextView& text, TextView tag) {
    if (!UStringEqualsIgnoringCase(text.substr(0, tag.size()), tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

void ReadFamily(SpanStyle& style, TextView value) {
    if (!Take(value, u"'")) return;
    const size_t closing = value.find(u'\'');
    if (closing != TextView::npos) style.family = value.substr(0, closing);
}

void ReadSize(SpanStyle& style, TextView value) {
    if (value.find(u'p') == TextView::npos) return;
    style.size = Truncate<int16_t>(UStringParseDecimal(value) * kPixelsPerInch / kPointsPerInch);
}

void ReadWeight(SpanStyle& style, TextView value) {
    if (value.starts_with(u"bold")) style.flags |= kFontBold;
    if (value.starts_with(u"normal")) style.flags = kFontPlain;
}

void ReadSlant(SpanStyle& style, TextView value) {
    if (value.starts_with(u"italic")) style.flags |= kFontItalic;
}

void ReadDecoration(SpanStyle& style, TextView value) {
    if (value.starts_with(u"underline")) style.flags |= kFontUnderline;
    if (value.starts_with(u"line-through") || value.starts_with(u"underline line-through")) {
        style.flags |= kFontStrikethrough;
    }
    if (value.starts_with(u"none")) style.flags = kFontPlain;
}

void ReadColor(Color16& color, TextView value) {
    if (value.size() < kColorDigits) return;
    if (const auto rgb = HexToInt(value.substr(0, kColorDigits))) color = ColorFromRgb(static_cast<int32_t>(*rgb));
}

struct Property {
    TextView name;
    void (*read)(SpanStyle& style, TextView value);
};

constexpr Property kProperties[] = {
    {u"font-family:", ReadFamily},
    {u"font-size:", ReadSize},
    {u"text-align:", [](SpanStyle&, TextView) {}},
    {u"font-weight:", ReadWeight},
    {u"font-style:", ReadSlant},
    {u"text-decoration:", ReadDecoration},
    {u"color:#", [](SpanStyle& style, TextView value) { ReadColor(style.color, value); }},
    {u"background-color:#", [](SpanStyle& style, TextView value) { ReadColor(style.background, value); }},
};

// Anything but a known property, even a blank, ends the list.
SpanStyle WithProperties(SpanStyle style, TextView list) {
    while (!list.empty()) {
        TextView entry = list.substr(0, list.find(u';'));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
        const Property* property =
            std::ranges::find_if(kProperties, [&](auto& known) { return Take(entry, known.name); });
        if (property == std::end(kProperties)) break;
        property->read(style, entry);
    }
    return style;
}

char16_t TakeCharacter(TextView& text) {
    for (const auto& [entity, character] : kEntities) {
        if (Take(text, entity)) return character;
    }
    const char16_t unit = text.front();
    text.remove_prefix(1);
    return unit;
}

// Reads up to the next tag.
void ReadRun(StyledText& styled, TextView& rest, const SpanStyle& style) {
    const int32_t start = styled.text.length() + 1;
    while (!rest.empty() && rest.front() != u'<') UStringAppendChar(styled.text, TakeCharacter(rest));
    ArrayAppend(styled.runs, {FontInit(style.size, style.flags, style.family.substr(0, kLongestFamily)), style.color,
                              style.background, start, styled.text.length()});
}

// `styles` holds the default style and then one for each open span. False for a malformed span.
bool ReadTag(DynArray<SpanStyle>& styles, TextView& rest) {
    const SpanStyle enclosing = styles[styles.count - 1];
    if (TakeTag(rest, u"<SPAN>")) return ArrayAppend(styles, enclosing) != nullptr;
    if (TakeTag(rest, u"<SPAN STYLE=\"")) {
        const size_t end = rest.find(u'>');
        if (end == TextView::npos) return false;
        const TextView properties = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return ArrayAppend(styles, WithProperties(enclosing, properties)) != nullptr;
    }
    if (TakeTag(rest, u"<SPAN")) return false;
    if (!TakeTag(rest, u"</SPAN>")) {
        rest.remove_prefix(1);
    } else if (styles.count > 1) {
        ArrayRemoveAt(styles, styles.count);
    }
    return true;
}

}  // namespace

bool StyledTextParse(StyledText& styled, TextView markup, const FontSpec& defaultFont, Color16 defaultColor) {
    UString source(markup);
    for (const TextView lineBreak : kLineBreaks) UStringReplaceAll(source, lineBreak, u"\r");

    styled = {};
    DynArray<SpanStyle> styles{
        {defaultFont.family, defaultFont.size, defaultFont.flags, defaultColor, StyleRun().background}};
    for (TextView rest = source; !rest.empty();) {
        if (rest.front() != u'<') {
            ReadRun(styled, rest, styles[styles.count - 1]);
        } else if (!ReadTag(styles, rest)) {
            return false;
        }
    }
    return true;
}

}  // namespace velto
