// What is known about each command apart from its handler. Needs nothing linked in, so hosts and tools
// can read it as 4D reads the manifest.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace velto {

enum class Cmd : int32_t {
#define COMMAND(selector, name, ...) name = selector,
#include "commands/command_list.h"
#undef COMMAND
};

constexpr int32_t kLastSelector = 223;

enum class ParamKind : char {
    Area = 'A',    // the id of a calendar area
    Picker = 'M',  // the id of a date picker
    Long = 'L',
    Real = 'R',
    Date = 'D',
    Time = 'H',  // seconds since midnight
    Text = 'T',
    Blob = 'B',
    Picture = 'P',
    Pointer = 'Z',
};

// What a command puts into the result slot. Without its area, a value is empty or 0.
enum class Answer {
    None,
    Long,
    Time,
    Date,
    Text,
    Picture,
    Status,        // a result code; NoSuchArea without its area
    StatusOrZero,  // a result code; 0 without its area
    AreaEvents,    // no command, but the events of a kind of area
};

struct CommandParam {
    std::string_view name;
    ParamKind kind = ParamKind::Long;
    bool isArray = false;
    bool isWritten = false;
};

constexpr size_t kMostCommandParams = 12;

struct CommandParams {
    std::array<CommandParam, kMostCommandParams> items{};
    size_t count = 0;

    constexpr const CommandParam* begin() const { return items.data(); }
    constexpr const CommandParam* end() const { return items.data() + count; }
};

struct CommandInfo {
    Cmd selector;
    std::string_view name;
    std::string_view theme;
    std::string_view parameters;
    Answer answer;
    std::string_view resultCodes;
    std::string_view summary;
};

inline constexpr CommandInfo kCommands[] = {
#define COMMAND(selector, name, theme, handler, parameters, answer, resultCodes, summary) \
    {Cmd::name, #name, #theme, parameters, Answer::answer, resultCodes, summary},
#include "commands/command_list.h"
#undef COMMAND
};

// Null for a selector without a command.
constexpr const CommandInfo* CommandFind(Cmd selector) {
    for (const CommandInfo& command : kCommands) {
        if (command.selector == selector) return &command;
    }
    return nullptr;
}

constexpr CommandParams CommandParseParams(std::string_view text) {
    CommandParams params;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        const size_t colon = word.find(':');
        params.items[params.count++] = {word.substr(0, colon), static_cast<ParamKind>(word[colon + 1]),
                                        word.find('[') != word.npos, word.back() == '*'};
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return params;
}

}  // namespace velto
