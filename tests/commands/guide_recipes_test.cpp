// The recipes of the guide, run as they stand in it: each line of a recipe that calls a command is called through the
// host with its arguments as written, so that a change of a command that breaks a recipe fails here. The lines that
// belong to the database, such as DOCUMENT TO BLOB, are the test's to stand in for, by the variables it gives.
#include <regex>

#include "commands/command_table.h"
#include "host/formats.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using Variables = std::map<std::string, host::Value>;

std::string Trim(std::string text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Without the comment; a // inside a text stays.
std::string Code(const std::string& line) {
    bool inText = false;
    for (size_t at = 0; at + 1 < line.size(); ++at) {
        if (line[at] == '"') inText = !inText;
        if (!inText && line.compare(at, 2, "//") == 0) return Trim(line.substr(0, at));
    }
    return Trim(line);
}

std::vector<std::string> SplitArguments(const std::string& list) {
    std::vector<std::string> arguments;
    int depth = 0;
    bool inText = false;
    std::string current;
    for (const char c : list) {
        inText ^= c == '"';
        depth += !inText && c == '(' ? 1 : !inText && c == ')' ? -1 : 0;
        if (c == ';' && depth == 0 && !inText) {
            arguments.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!Trim(current).empty()) arguments.push_back(Trim(current));
    return arguments;
}

// The code blocks of each recipe of the guide, by its title.
std::map<std::string, std::vector<std::vector<std::string>>> RecipesOfTheGuide() {
    std::map<std::string, std::vector<std::vector<std::string>>> recipes;
    std::istringstream guide(ReadSourceFile("docs/guide.md"));
    std::string line, recipe;
    bool inRecipes = false, inBlock = false;
    while (std::getline(guide, line)) {
        if (line.starts_with("## ")) inRecipes = line == "## Recipes";
        if (!inRecipes) continue;
        if (line.starts_with("### ")) recipe = line.substr(4);
        if (line.starts_with("```")) {
            inBlock = !inBlock;
            if (inBlock) recipes[recipe].emplace_back();
        } else if (inBlock) {
            recipes[recipe].back().push_back(line);
        }
    }
    return recipes;
}

Cmd CommandNamed(const std::string& name) {
    for (int32_t selector = 1; selector <= kLastSelector; ++selector) {
        const CommandInfo* command = CommandFind(Cmd{selector});
        if (command && command->name == name) return Cmd{selector};
    }
    ADD_FAILURE() << "the guide calls Velto " << name << ", which is no command";
    return Cmd{0};
}

class GuideRecipes : public CalendarTest {
protected:
    // Runs the lines of a block; a line that is neither a command, an array nor a loop over one is the database's.
    void Run(const std::vector<std::string>& lines, Variables& variables) {
        static const std::regex kCommand(R"(^(?:(\$[\w.]+):=)?Velto (\w+)\((.*)\)$)");
        static const std::regex kArray(R"(^ARRAY LONGINT\((\$\w+);0\)$)");
        static const std::regex kLoop(R"(^For \((\$\w+);1;Size of array\((\$\w+)\)\)$)");
        for (size_t index = 0; index < lines.size(); ++index) {
            const std::string code = Code(lines[index]);
            std::smatch match;
            if (std::regex_match(code, match, kArray)) {
                variables[match[1]] = Longs{};
            } else if (std::regex_match(code, match, kLoop)) {
                std::vector<std::string> body;
                while (++index < lines.size() && Code(lines[index]) != "End for") body.push_back(lines[index]);
                const size_t count = std::get<Longs>(variables[match[2]]).size();
                for (size_t element = 1; element <= count; ++element) {
                    variables[match[1]] = static_cast<int32_t>(element);
                    Run(body, variables);
                }
            } else if (std::regex_match(code, match, kCommand)) {
                SCOPED_TRACE(code);
                RunCommand(CommandNamed(match[2]), SplitArguments(match[3]), variables, match[1]);
            } else {
                EXPECT_FALSE(code.starts_with("Velto") || code.starts_with("If") || code.starts_with("Case"))
                    << "a line that the test cannot run: " << code;
            }
        }
    }

private:
    void RunCommand(Cmd command, const std::vector<std::string>& arguments, Variables& variables,
                    const std::string& result) {
        std::vector<host::Value> values;
        for (const std::string& argument : arguments) values.push_back(Evaluate(argument, variables));
        const host::Result answer = host.Invoke(command, values);
        for (size_t index = 0; index < arguments.size(); ++index) {
            if (arguments[index].starts_with("$")) variables[arguments[index]] = values[index];
        }
        if (!result.empty()) variables[result] = answer.value;
    }

    host::Value Evaluate(const std::string& argument, const Variables& variables) {
        std::smatch match;
        static const std::regex kDate(R"(^!(\d+)-(\d+)-(\d+)!$)"), kTime(R"(^\?(\d+):(\d+):(\d+)\?$)");
        static const std::regex kElement(R"(^(\$\w+)\{(\$\w+)\}$)"), kLess(R"(^(\$[\w.]+)-(\d+)$)");
        static const std::regex kTimeOf(R"(^Time\((.*)\)$)");
        if (argument.starts_with('"')) return host::ToUtf16(argument.substr(1, argument.size() - 2));
        if (std::regex_match(argument, match, kDate)) {
            return Date{int16_t(std::stoi(match[3])), int16_t(std::stoi(match[2])), int16_t(std::stoi(match[1]))};
        }
        if (std::regex_match(argument, match, kTime)) {
            return Time(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]));
        }
        if (std::regex_match(argument, match, kTimeOf)) return Evaluate(match[1], variables);
        if (std::regex_match(argument, match, kElement)) {
            const Longs& array = std::get<Longs>(variables.at(match[1]));
            return array.at(std::get<int32_t>(variables.at(match[2])) - 1);
        }
        if (std::regex_match(argument, match, kLess)) {
            const host::Value value = Evaluate(match[1], variables);
            const int32_t less = std::stoi(match[2]);
            if (const Date* date = std::get_if<Date>(&value)) {
                Date earlier;
                int32_t time = 0;
                host.Call(Cmd::FromTimestamp, host.Call(Cmd::ToTimestamp, *date, 0) - less * kSecondsPerDay, &earlier,
                          &time);
                return earlier;
            }
            return std::get<int32_t>(value) - less;
        }
        if (std::isdigit(static_cast<unsigned char>(argument[0])) || argument[0] == '-') return std::stoi(argument);
        const auto known = variables.find(argument);
        if (known != variables.end()) return known->second;
        ADD_FAILURE() << "the test gives no " << argument;
        return host::Undefined{};
    }
};

TEST_F(GuideRecipes, EveryRecipeRuns) {
    EXPECT_EQ(RecipesOfTheGuide().size(), 7u) << "a new recipe needs a test here";
}

TEST_F(GuideRecipes, ANewAreaShowsFewerHoursForADayWindow) {
    Variables variables{{"Calendar", area}};
    Run(RecipesOfTheGuide().at("What a new area shows").at(0), variables);
    EXPECT_EQ(std::get<int32_t>(variables.at("$error")), 0);
    int32_t start = 0, end = 0;
    Call(Cmd::GetTimeHighlight, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(8), Time(17)));
}

TEST_F(GuideRecipes, AnImportKeepsItsEventsAcrossReloads) {
    const std::string file =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:fair@example.com\r\nDTSTART;VALUE=DATE:20250311\r\n"
        "SUMMARY:Fair\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    Variables variables{
        {"Calendar", area}, {"$file", Blob{file}}, {"$number", 0.0}, {"$title", Text()}, {"$date", Date()}};
    Run(RecipesOfTheGuide().at("Importing a file").at(0), variables);
    EXPECT_EQ(std::get<int32_t>(variables.at("$error")), 0);
    EXPECT_EQ(std::get<Longs>(variables.at("$keys")), Longs{-101});
    EXPECT_EQ(std::get<Text>(variables.at("$title")), u"Fair");
    Call(Cmd::Reload);
    EXPECT_EQ(Call(Cmd::AppointmentExists, -101), 1);
}

// The series is read back, stored, and added again at the next Reload event as the guide writes both.
TEST_F(GuideRecipes, ASeriesComesBackAsItWasStored) {
    const auto recipe = RecipesOfTheGuide().at("Keeping a series across reloads");
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "counted" : "ending on a date");
        Variables variables{{"Calendar", area},        {"$key", 7},
                            {"$area", area},           {"$title", Text(u"Review")},
                            {"$startDate", March(11)}, {"$startTime", Time(10)},
                            {"$endDate", March(11)},   {"$endTime", Time(11)}};
        Call(Cmd::AddAppointment, 7, u"Review", u"", false, March(11), Time(10), March(11), Time(11), 0);
        Call(Cmd::SetRecurrenceFrequency, 7, Frequency::Weekly);
        Call(Cmd::SetRecurrenceInterval, 7, 2);
        if (counted) {
            Call(Cmd::SetRecurrenceCount, 7, 4);
        } else {
            Call(Cmd::SetRecurrenceEnd, 7, Date{30, 6, 2025});
        }
        Call(Cmd::SetRecurrenceDays, 7, Longs{2, 4});
        Call(Cmd::SetRecurrenceExceptions, 7, Longs{host.Call(Cmd::ToTimestamp, March(13), Time(10))});
        Run(recipe.at(0), variables);
        const Variables stored = variables;

        react = [&](const host::MethodCall& call) {
            if (call.event == ToNumber(AreaEvent::Reload)) Run(recipe.at(1), variables);
            return 0;
        };
        Call(Cmd::Reload);
        react = {};
        Run(recipe.at(0), variables);
        for (const char* name : {"$frequency", "$interval", "$count", "$until", "$days", "$exceptions"}) {
            EXPECT_EQ(variables.at(name), stored.at(name)) << name;
        }
        EXPECT_EQ(std::get<int32_t>(stored.at("$count")), counted ? 4 : 0);
        Call(Cmd::RemoveAppointment, 7);
    }
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

TEST_F(GuideRecipes, AnAllDayAppointmentEndsTheDayBefore) {
    Variables variables{
        {"$area", area}, {"$key", 3}, {"$title", Text(u"Fair")}, {"$first", March(11)}, {"$endsAt", March(13)}};
    Run(RecipesOfTheGuide().at("All-day appointments").at(0), variables);
    Date end;
    double number = 0;
    Text text;
    Call(Cmd::GetAppointmentProperty, 3, ApptProperty::EndDate, &number, &text, &end);
    EXPECT_EQ(end, March(12));
}

// The events that the method answers are enabled by the recipe itself.
TEST_F(GuideRecipes, TheUsersAnswersAreHeard) {
    Variables variables{{"Calendar", area}};
    for (const int32_t event : {12, 18}) Call(Cmd::EnableEvent, event, 0);
    const auto recipe = RecipesOfTheGuide().at("Answering the user");
    for (const auto& block : recipe) {
        std::vector<std::string> enabling;
        for (const std::string& line : block) {
            if (line.find("EnableEvent") != std::string::npos) enabling.push_back(line);
        }
        Run(enabling, variables);
    }
    for (const int32_t event : {4, 5, 12, 18}) EXPECT_EQ(Call(Cmd::IsEventEnabled, event), 1) << event;
}

TEST_F(GuideRecipes, APictureToPrintHasTheSizeSet) {
    Variables variables;
    Run(RecipesOfTheGuide().at("Printing an area").at(0), variables);
    EXPECT_EQ(std::get<int32_t>(variables.at("$error")), 0);
    EXPECT_EQ(host.xml.lastExported.Number("width"), 2000.0);
    EXPECT_EQ(host.Call(Cmd::AreaExists, std::get<int32_t>(variables.at("$sheet"))), 0);
}

}  // namespace
}  // namespace velto::test
