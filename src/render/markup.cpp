// Reading the host's markup for styled text: nested spans, line breaks and three entities.
#include "core/numbers.h"
#include "render/styled_text.h"

namespace velto {
namespace {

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

// ---- Tags ----

// A tag as written, from its "<" to its ">". Names are read without regard to case.
struct Tag {
    TextView name;
    TextView attributes;        // what follows the name, without a closing "/"
    bool closes = false;        // as "</SPAN>"
    bool closesItself = false;  // as "<BR/>"
    size_t length = 0;
};

bool IsAsciiLetter(char16_t unit) {
    return AsciiUpper(unit) >= u'A' && AsciiUpper(unit) <= u'Z';
}

bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

TextView TrimBlanks(TextView text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Nothing unless a name follows the "<" at the start of `text` and a ">" ends it before any other "<", so that a lone
// "<" in a sentence starts no tag.
std::optional<Tag> ReadTagAt(TextView text) {
    const size_t end = text.find_first_of(u"<>", 1);
    if (end == TextView::npos || text[end] != u'>') return std::nullopt;
    Tag tag{.length = end + 1};
    TextView inside = text.substr(1, end - 1);
    tag.closes = Take(inside, u"/");
    if (inside.empty() || !IsAsciiLetter(inside.front())) return std::nullopt;
    const size_t nameLength = std::min(inside.find_first_of(u" \t\r\n/"), inside.size());
    tag.name = inside.substr(0, nameLength);
    inside = TrimBlanks(inside.substr(nameLength));
    tag.closesItself = inside.ends_with(u'/');
    if (tag.closesItself) inside.remove_suffix(1);
    tag.attributes = inside;
    return tag;
}

constexpr TextView kSpan = u"SPAN";

bool IsNamed(const Tag& tag, TextView name) {
    return UStringEqualsIgnoringCase(tag.name, name);
}

// The value of the style attribute, up to its closing quote, or to the tag's end when that is missing; nothing
// without one. Other attributes are passed over.
std::optional<TextView> StyleAttribute(TextView attributes) {
    for (attributes = TrimBlanks(attributes); !attributes.empty(); attributes = TrimBlanks(attributes)) {
        const size_t nameLength = std::min(attributes.find_first_of(u" \t\r\n="), attributes.size());
        const TextView name = attributes.substr(0, nameLength);
        attributes.remove_prefix(nameLength);
        attributes = TrimBlanks(attributes);
        if (!Take(attributes, u"=")) continue;
        attributes = TrimBlanks(attributes);
        TextView value;
        if (!attributes.empty() && (attributes.front() == u'"' || attributes.front() == u'\'')) {
            const char16_t quote = attributes.front();
            attributes.remove_prefix(1);
            value = attributes.substr(0, attributes.find(quote));
            attributes.remove_prefix(std::min(value.size() + 1, attributes.size()));
        } else {
            value = attributes.substr(0, attributes.find_first_of(u" \t\r\n"));
            attributes.remove_prefix(value.size());
        }
        if (UStringEqualsIgnoringCase(name, u"STYLE")) return value;
    }
    return std::nullopt;
}

bool IsLineBreak(const Tag& tag) {
    return !tag.closes && IsNamed(tag, u"BR");
}

// Every form of the line-break tag becomes a carriage return before anything else is read, so that a break does not
// split the run it stands in.
UString WithLineBreaks(TextView markup) {
    UString text;
    size_t copied = 0;
    for (size_t at = markup.find(u'<'); at < markup.size(); at = markup.find(u'<', at + 1)) {
        if (at + 1 == markup.size() || AsciiUpper(markup[at + 1]) != u'B') continue;
        const std::optional<Tag> tag = ReadTagAt(markup.substr(at));
        if (!tag || !IsLineBreak(*tag)) continue;
        UStringAppendText(text, markup.substr(copied, at - copied));
        UStringAppendChar(text, u'\r');
        copied = at + tag->length;
    }
    UStringAppendText(text, markup.substr(copied));
    return text;
}

// `styles` holds the default style and then one for each open span. A tag that is not known is left out whole, and a
// "<" that starts no tag is dropped. False for a span tag that is neither a plain one nor one with a style, which
// opens a span in the enclosing style.
bool ReadTag(DynArray<SpanStyle>& styles, TextView& rest) {
    const std::optional<Tag> tag = ReadTagAt(rest);
    if (!tag) {
        rest.remove_prefix(1);
        return !UStringEqualsIgnoringCase(rest.substr(0, kSpan.size()), kSpan);
    }
    rest.remove_prefix(tag->length);
    if (!IsNamed(*tag, kSpan) || tag->closesItself) return true;
    if (tag->closes) {
        if (styles.count > 1) ArrayRemoveAt(styles, styles.count);
        return true;
    }
    const SpanStyle enclosing = styles[styles.count - 1];
    const std::optional<TextView> properties = StyleAttribute(tag->attributes);
    if (!ArrayAppend(styles, properties ? WithProperties(enclosing, *properties) : enclosing)) return false;
    return properties || tag->attributes.empty();
}

}  // namespace

bool StyledTextParse(StyledText& styled, TextView markup, const FontSpec& defaultFont, Color16 defaultColor) {
    const UString source = WithLineBreaks(markup);
    styled = {};
    DynArray<SpanStyle> styles{
        {defaultFont.family, defaultFont.size, defaultFont.flags, defaultColor, StyleRun().background}};
    bool wellFormed = true;
    for (TextView rest = source; !rest.empty();) {
        if (rest.front() != u'<') {
            ReadRun(styled, rest, styles[styles.count - 1]);
        } else {
            wellFormed &= ReadTag(styles, rest);
        }
    }
    return wellFormed;
}

}  // namespace velto
