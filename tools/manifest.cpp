// Writes manifest.json, from which 4D learns the commands, to the standard output.
#include <iostream>
#include <string>

#include "commands/command_table.h"

namespace {

using namespace velto;

constexpr int kPluginId = 20000;
constexpr std::string_view kPrefix = "Velto ";
constexpr size_t kLongestName = 31;

// The prefix takes 6 of the 31 characters, so a command name of more than 25 stops the build.
static_assert(std::ranges::all_of(kCommands, [](const CommandInfo& command) {
    return kPrefix.size() + command.name.size() <= kLongestName;
}));

char ParamLetter(CommandParam param) {
    // Tested before the kind, because an array has the same letter whatever its elements are.
    if (param.isArray) return 'Y';
    switch (param.kind) {
        case ParamKind::Area:
        case ParamKind::Picker:
            return 'L';
        case ParamKind::Real:
            return '8';
        case ParamKind::Blob:
            return 'O';
        default:
            // The remaining kinds have their letter as the value of the enumerator, so a new kind
            // needs either such a value or a case above.
            return static_cast<char>(param.kind);
    }
}

std::string_view AnswerSuffix(Answer answer) {
    // clang-format off
    switch (answer) {
        case Answer::None:    return "";
        case Answer::Time:    return ":H";
        case Answer::Date:    return ":D";
        case Answer::Text:    return ":T";
        case Answer::Picture: return ":P";
        // Every answer without a case of its own is declared as a long integer.
        default:              return ":L";
    }
    // clang-format on
}

// An area and a real with a text as the answer give "Velto Name(&L;&8):T". Without parameters the
// parentheses are left out as well.
std::string Syntax(const CommandInfo& command) {
    const std::string name = std::string(kPrefix).append(command.name);
    // An area is marked by the percent sign and has neither parameters nor an answer in its
    // syntax.
    if (command.answer == Answer::AreaEvents) return '%' + name;
    std::string params;
    for (const CommandParam param : CommandParseParams(command.parameters)) {
        params += params.empty() ? "(&" : ";&";
        params += ParamLetter(param);
    }
    return (name + params + (params.empty() ? "" : ")")).append(AnswerSuffix(command.answer));
}

}  // namespace

int main() {
    std::cout << R"({"name": "Velto", "id": )" << kPluginId << R"(, "commands": [)";
    for (int32_t selector = 1; selector <= kLastSelector; ++selector) {
        // An entry's place is its selector, so a selector without a command keeps one.
        const std::string reserved = "Reserved" + std::to_string(selector);
        // With no parameters and no answer, selector 5 would read "Velto Reserved5".
        const CommandInfo placeholder{Cmd{selector}, reserved, "Reserved", "", Answer::None, "", ""};
        const CommandInfo* found = CommandFind(Cmd{selector});
        const CommandInfo& command = found ? *found : placeholder;
        // The comma goes before every entry but the first, since JSON allows none after the last.
        // Texts are written as they are, so a theme or name must not contain quotation marks or
        // backslashes.
        std::cout << (selector > 1 ? ",\n" : "\n") << R"(  {"theme": ")" << command.theme << R"(", "syntax": ")"
                  << Syntax(command) << R"("})";
    }
    std::cout << "\n]}\n";
}
