// Unfolding lines and taking them apart.
#include "ical/content_line.h"

#include <algorithm>

namespace velto {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

bool IsBlank(char letter) {
    return letter == ' ' || letter == '\t';
}

// The length of the CR LF, CR or LF that ends the text.
size_t FinalBreakLength(std::string_view text) {
    if (text.ends_with("\r\n")) return 2;
    return text.ends_with('\r') || text.ends_with('\n') ? 1 : 0;
}

// Removes the text before a place, and the separator there.
std::string_view TakeBefore(std::string_view& text, size_t separator) {
    const std::string_view taken = text.substr(0, separator);
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Up to the first line feed that no blank follows.
std::string_view TakeFoldedLine(std::string_view& text) {
    size_t end = text.find('\n');
    while (end != kNotFound && end + 1 < text.size() && IsBlank(text[end + 1])) end = text.find('\n', end + 1);
    std::string_view line = TakeBefore(text, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string_view Unfold(std::string_view line, std::string& unfolded) {
    if (line.find('\n') == kNotFound && line.find('\r') == kNotFound) return line;
    unfolded.clear();
    for (const char letter : line) {
        if (const size_t fold = IsBlank(letter) ? FinalBreakLength(unfolded) : 0) {
            unfolded.resize(unfolded.size() - fold);
        } else {
            unfolded += letter;
        }
    }
    return unfolded;
}

// A quote that is never closed hides nothing.
size_t FindOutsideQuotes(std::string_view text, char wanted) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == wanted) return at;
        if (text[at] != '"') continue;
        if (const size_t closing = text.find('"', at + 1); closing != kNotFound) at = closing;
    }
    return kNotFound;
}

}  // namespace

ContentLine ICalReadLine(LineReader& reader) {
    std::string_view line = Unfold(TakeFoldedLine(reader.rest), reader.unfolded);
    std::string_view head = TakeBefore(line, FindOutsideQuotes(line, ':'));
    const std::string_view name = ICalTakeItem(head, ';');
    return {name, head, line};
}

std::string_view ICalFindParameter(const ContentLine& line, std::string_view name) {
    for (std::string_view rest = line.parameters; !rest.empty();) {
        std::string_view parameter = TakeBefore(rest, FindOutsideQuotes(rest, ';'));
        if (ICalTakeItem(parameter, '=') == name) return parameter;
    }
    return {};
}

std::string_view ICalTakeItem(std::string_view& list, char separator) {
    return TakeBefore(list, list.find(separator));
}

}  // namespace velto
