// Converting between UTF-16 and UTF-8.
#include "core/utf8.h"

#include <bit>

namespace velto {
namespace {

// Converts in both directions by way of single code points. AppendConverted takes one code from
// the front of the source, writes it to the target and repeats until the source is empty; the unit
// types choose the overloads. The writers check no bounds, so the room reserved beforehand must
// cover the worst case.
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;

// UTF-16 splits a code beyond its range between two surrogates.
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// UTF-8 follows a lead byte with up to three trail bytes. Both tables go by their number.
constexpr char32_t kLeastCode[] = {0, 0x80, 0x800, kFirstPairedCode};
// The 0 for no trail bytes lets ASCII go through the same formula as the longer forms.
constexpr uint8_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
constexpr int kMostTrailBytes = 3;
constexpr uint8_t kTrailMark = 0x80;
constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = (1 << kTrailBits) - 1;
// A single unit needs at most three bytes, and a surrogate pair needs four for its two units.
constexpr int64_t kMostBytesPerUnit = 3;

bool IsAscii(char32_t code) {
    return code < kLeastCode[1];
}

bool IsSurrogateOf(char32_t code, char32_t half) {
    // Clearing the low ten bits maps all of 0xD800 to 0xDBFF to the high mark, and 0xDC00 to
    // 0xDFFF to the low one.
    return (code & ~kSurrogateMask) == half;
}

bool IsSurrogate(char32_t code) {
    return IsSurrogateOf(code, kHighSurrogate) || IsSurrogateOf(code, kLowSurrogate);
}

char32_t TakeCode(TextView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    // Only the unpaired unit has been removed, so the unit after it is still read for itself.
    if (!IsSurrogateOf(first, kHighSurrogate) || text.empty() || !IsSurrogateOf(text.front(), kLowSurrogate)) {
        return kReplacement;
    }
    const char32_t second = text.front();
    text.remove_prefix(1);
    // 0xD83D and 0xDE00 leave 0x3D and 0x200, which join to 0xF600 and give 0x1F600.
    return kFirstPairedCode + ((first & kSurrogateMask) << kSurrogateBits | (second & kSurrogateMask));
}

char32_t TakeCode(std::string_view& utf8) {
    const auto lead = static_cast<uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    if (IsAscii(lead)) return lead;
    // The leading one bits count the whole sequence: 0xE2 has three, so two trail bytes follow. A
    // stray trail byte has one and gives 0, which is refused.
    const int trailBytes = std::countl_one(lead) - 1;
    if (trailBytes < 1 || trailBytes > kMostTrailBytes) return kReplacement;

    char32_t code = lead - kLeadMark[trailBytes];
    for (int taken = 0; taken < trailBytes; ++taken) {
        // The byte that does not fit stays in the source: 0xC3 0x41 gives U+FFFD and then A.
        if (utf8.empty() || (static_cast<uint8_t>(utf8.front()) & ~kTrailMask) != kTrailMark) return kReplacement;
        code = code << kTrailBits | (utf8.front() & kTrailMask);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms too: 0xC0 0x80 decodes to 0, which is below the 0x80 that two bytes
    // must reach.
    return code < kLeastCode[trailBytes] || code > kLastCode || IsSurrogate(code) ? kReplacement : code;
}

// These return the end of what they wrote.
uint8_t* PutCode(uint8_t* out, char32_t code) {
    // 0x20AC passes 0x80 and 0x800, so it gets two trail bytes and becomes 0xE2 0x82 0xAC.
    int trailBytes = 0;
    while (trailBytes < kMostTrailBytes && code >= kLeastCode[trailBytes + 1]) ++trailBytes;
    *out++ = static_cast<uint8_t>(kLeadMark[trailBytes] | code >> (trailBytes * kTrailBits));
    while (trailBytes-- > 0)
        *out++ = static_cast<uint8_t>(kTrailMark | (code >> (trailBytes * kTrailBits) & kTrailMask));
    return out;
}

char16_t* PutCode(char16_t* out, char32_t code) {
    if (code >= kFirstPairedCode) {
        *out++ = static_cast<char16_t>(kHighSurrogate | (code - kFirstPairedCode) >> kSurrogateBits);
        // Needs no subtraction, as the low ten bits of kFirstPairedCode are zero.
        code = kLowSurrogate | (code & kSurrogateMask);
    }
    *out++ = static_cast<char16_t>(code);
    return out;
}

template <class Unit, class Source>
void AppendConverted(DynArray<Unit>& target, Source source, int64_t mostUnits) {
    // Without the memory the target keeps its content; nothing is converted in part.
    if (!ArrayReserve(target, target.count + mostUnits)) return;
    Unit* out = target.end();
    while (!source.empty()) out = PutCode(out, TakeCode(source));
    target.count = static_cast<int32_t>(out - target.begin());
}

}  // namespace

void BytesAppendText(ByteArray& bytes, TextView text) {
    AppendConverted(bytes, text, std::ssize(text) * kMostBytesPerUnit);
}

void UStringAppendUtf8(UString& text, std::string_view utf8) {
    // One unit a byte is enough: four bytes give at most two units, and each replacement uses up
    // at least one byte.
    AppendConverted(text.units, utf8, std::ssize(utf8));
}

}  // namespace velto
