// Keeping the lines of a few long texts from one draw to the next, least recently used out first.
#include "render/text_kept_lines.h"

#include <algorithm>
#include <bit>
#include <string>

namespace velto {
namespace {

// A week shows a handful of long descriptions at once: room for a few more, so that they all stay kept.
constexpr size_t kMostKeptTexts = 8;

// 64-bit FNV-1a, over the look of a text's spans: two that differ anywhere differ here, but for a chance too small to
// matter. The colours are left out, since the lines do not depend on them.
struct Hash {
    uint64_t value = 0xcbf29ce484222325;

    void Add(uint64_t word) {
        for (int32_t byte = 0; byte < 8; ++byte, word >>= 8) value = (value ^ (word & 0xFF)) * 0x100000001b3;
    }
    void Add(TextView text) {
        Add(text.size());
        for (const char16_t unit : text) Add(static_cast<uint64_t>(unit));
    }
};

// What the lines of a text depend on, but for the text itself.
struct Key {
    uint64_t spans = 0;  // a hash of their look
    std::u16string family;
    float size = 0;
    int16_t flags = 0;
    float width = 0;
    bool wrap = false;
    HAlign horizontal = HAlign::Left;
    float lineSpacing = 0;

    bool operator==(const Key&) const = default;
};

Key KeyOf(const TextRequest& request) {
    Hash spans;
    for (const TextSpan& span : request.spans) {
        spans.Add(static_cast<uint64_t>(span.start) << 32 | static_cast<uint32_t>(span.length));
        spans.Add(span.family);
        spans.Add(std::bit_cast<uint32_t>(span.size));
        spans.Add(static_cast<uint64_t>(span.flags));
    }
    const TextView family = FontFamily(request.font);
    return {spans.value,        {family.begin(), family.end()},
            request.font.size,  request.font.flags,
            request.width,      request.wrap,
            request.horizontal, request.lineSpacing};
}

// The text is kept and compared whole: that takes a small part of the time that hashing it would take at each draw.
struct Kept {
    Key key;
    std::u16string text;
    std::shared_ptr<const KeptLines> lines;
    uint64_t lastUse = 0;
};

// Like the graphics objects, they are the process's and not any area's: they are freed at shutdown, and are not among
// the buffers that an area gives back.
struct KeptTexts {
    std::vector<Kept> texts;
    uint64_t uses = 0;
};

KeptTexts& Store() {
    static KeptTexts store;
    return store;
}

}  // namespace

std::shared_ptr<const KeptLines> TextKeptLines(const TextRequest& request, const std::function<KeptLines()>& find) {
    KeptTexts& store = Store();
    const Key key = KeyOf(request);
    const auto same = std::ranges::find_if(
        store.texts, [&](const Kept& kept) { return kept.key == key && kept.text == request.text; });
    if (same != store.texts.end()) {
        same->lastUse = ++store.uses;
        return same->lines;
    }
    auto lines = std::make_shared<const KeptLines>(find());
    if (store.texts.size() >= kMostKeptTexts) {
        const auto oldest = std::ranges::min_element(store.texts, {}, &Kept::lastUse);
        store.texts.erase(oldest);
    }
    store.texts.push_back({key, {request.text.begin(), request.text.end()}, lines, ++store.uses});
    return lines;
}

void TextKeptLinesFree() {
    Store() = {};
}

}  // namespace velto
