// The samples from which texts, files and pictures are chosen.
#include "fuzz/commands/texts.h"

#include <span>

#include "core/plugin_state.h"
#include "host/formats.h"

namespace velto::fuzz {
namespace {

using namespace std::string_view_literals;
using Samples = std::span<const std::u16string_view>;

// A byte below these chooses a sample; from them on the sample is repeated, or the input's own bytes follow.
constexpr uint8_t kFirstRepeated = 0xC0;
// The distance from here is the number of raw bytes, so a text has at most 31 of them: 0xE5 takes
// the next five.
constexpr uint8_t kFirstRaw = 0xE0;

// Used for every parameter without samples of its own. The third ends in a space, so that
// repeating it gives a long text with places to break. The suffix on the one with zeros keeps its
// full length; without it the text would end at the first zero.
constexpr std::u16string_view kWords[] = {u"Meeting",
                                          u"",
                                          u"A few words that need more than one line ",
                                          u"one\rtwo\r\n\nthree\r",
                                          u" ",
                                          u"<&\"'>\\{};,",
                                          u"茶🎵é\xD800",
                                          u"a\0b\1"sv,
                                          u"%A %a %c %B %b %d %n %m %N %Y %y %W %q %H %I %M %S %p %% %z %",
                                          u"Asia/Tokyo"};
// Besides well-formed and nested markup there are a huge and a zero font size, a tag that is cut
// off and no text at all.
constexpr std::u16string_view kMarkup[] = {
    u"<SPAN STYLE=\"font-size:14pt;font-weight:bold;color:#FF0000\">red &amp;<BR/>bold</SPAN> plain",
    u"a<SPAN STYLE=\"font-family:'Times';text-decoration:underline line-through;background-color:#00FF00\">b c"
    u"<SPAN STYLE=\"font-style:italic;font-size:999999999pt\">🎵</SPAN></SPAN>",
    u"<SPAN STYLE=\"font-size:0pt\"></SPAN>", u"<SPAN", u""};
constexpr std::u16string_view kZones[] = {
    u"Europe/Berlin", u"", u"UTC", u"America/New_York", u"Pacific/Kiritimati", u"Tokyo Standard Time", u"Nowhere"};
constexpr std::u16string_view kFonts[] = {u"Arial", u"", u"\"<&"};
// Holds the name that Listen sets, so that a command which changes the method can also keep or
// restore it.
constexpr std::u16string_view kMethods[] = {kMethodName, u"", u"Unknown"};
// The last has ten hexadecimal digits, which is more than 32 bits hold.
constexpr std::u16string_view kProcessIds[] = {u"0000BEEF", u"4", u"FFFFFFFFFF"};
// Names within the resources folder, which ChooseText puts in front. The empty one leaves the
// folder's own path.
constexpr std::u16string_view kFiles[] = {u"user.png", u"manifest.json", u""};

constexpr std::pair<std::string_view, Samples> kSamplesByName[] = {
    {"markup", kMarkup}, {"zone", kZones},     {"fromZone", kZones}, {"toZone", kZones},
    {"font", kFonts},    {"method", kMethods}, {"id", kProcessIds},  {"path", kFiles}};

// The bodies of events, without the lines that open and close them. Each ends in a line break, so
// that whatever ChooseICalendar appends starts on a new line.
constexpr std::string_view kEventLines[] = {
    "DTSTART:20250312T090000\nDTEND:20250312T103000\nSUMMARY:Call\\, long\nDESCRIPTION:a\\nb\nUID:1\n",
    "DTSTART;VALUE=DATE:20250311\nDTEND;VALUE=DATE:20250314\nRRULE:FREQ=MONTHLY;BYDAY=2TU,-1FR\nPRIORITY:3\n",
    "DTSTART;TZID=US/Pacific:20250310T170000\nDURATION:P1DT2H\nRRULE:FREQ=DAILY;COUNT=5\nEXDATE:20250312T000000Z\n",
    "DTSTART:19700101T000001Z\nDTEND:21060101T000000Z\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\n"};

Samples SamplesFor(std::string_view parameterName) {
    for (const auto& [name, samples] : kSamplesByName) {
        if (name == parameterName) return samples;
    }
    return kWords;
}

// PNG stores its numbers with the highest byte first: 300 becomes the bytes 0, 0, 1, 44.
std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

}  // namespace

host::Text ChooseText(Choices& choices, std::string_view parameterName) {
    const uint8_t byte = choices.Byte();
    // Returns before the folder is added, so raw bytes can also form a path outside it.
    if (byte >= kFirstRaw) return host::ToUtf16(choices.Bytes(byte - kFirstRaw));
    const Samples samples = SamplesFor(parameterName);
    const std::u16string_view sample = samples[byte % samples.size()];
    host::Text text(parameterName == "path" ? PluginGetResourcesFolder() : u"");
    // From kFirstRepeated on, a second byte gives the count, 0 to 255. 0xC1 followed by 3 takes
    // word 193 % 10, the fourth, three times; a count of 0 leaves the text empty, or a path with
    // just its folder.
    for (int32_t left = byte >= kFirstRepeated ? choices.Byte() : 1; left > 0; --left) text += sample;
    return text;
}

host::Blob ChooseICalendar(Choices& choices) {
    constexpr int32_t kMostEvents = 4;
    std::string file = "BEGIN:VCALENDAR\n";
    // Counts down to and including 0, so a file has one to four events.
    for (int32_t left = choices.Below(kMostEvents); left >= 0; --left) {
        file.append("BEGIN:VEVENT\n").append(choices.OneOf(kEventLines));
        // Up to 255 raw bytes inside the event, where they can form further properties or break
        // its structure.
        if (choices.Flag()) file.append(choices.Bytes(choices.Byte())).append("\n");
        file.append("END:VEVENT\n");
    }
    return {file + "END:VCALENDAR\n"};
}

// The headless codec reads no more of a PNG than its header.
host::Picture ChoosePicture(Choices& choices) {
    // Chosen apart from the data, which starts as a PNG whatever type is named, so the two often
    // disagree.
    constexpr std::u16string_view kTypes[] = {u"image/png", u"image/svg+xml", u"image/x-emf", u"application/pdf", u""};
    constexpr uint32_t kSizes[] = {16, 1, 0, 40, 300, 16000, INT32_MAX, UINT32_MAX};
    // The suffix keeps the zeros in the text. The signature, the length 13 and the chunk's name
    // are followed by width and height, and there the data ends, after 24 bytes.
    std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv);
    png += BigEndian(choices.OneOf(kSizes));
    png += BigEndian(choices.OneOf(kSizes));
    return {{{host::Text(choices.OneOf(kTypes)), png}}};
}

}  // namespace velto::fuzz
