// The recipes of the guide, run as they stand in it. A small interpreter of the 4D that they are written in runs each
// block: its commands go through the host with their arguments as written, its cases answer the events that the host
// sends the area's method, and its database is a fake one of a few tables, so that a change of a command that breaks
// a recipe fails here. The lines that belong to the database alone, such as DOCUMENT TO BLOB, are the test's to stand
// in for, by the variables it gives.
#include <cstdio>
#include <optional>
#include <regex>
#include <set>

#include "commands/command_table.h"
#include "host/formats.h"
#include "tests/interaction/input_test.h"

namespace velto::test {
namespace {

using Lines = std::vector<std::string>;

// The lines of the language that only a database can run; the test gives what they would.
const Lines kStoodInFor = {"DOCUMENT TO BLOB("};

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
std::map<std::string, std::vector<Lines>> RecipesOfTheGuide() {
    std::map<std::string, std::vector<Lines>> recipes;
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

std::vector<std::string> TitlesOfRecipes() {
    std::vector<std::string> titles;
    for (const auto& [title, blocks] : RecipesOfTheGuide()) titles.push_back(title);
    return titles;
}

// The names of the callback method's nine parameters and then of its answer, as the guide declares them.
std::vector<std::string> MethodParameters() {
    std::istringstream guide(ReadSourceFile("docs/guide.md"));
    std::string declaration;
    for (std::string line; std::getline(guide, line);) {
        if (line.starts_with("#DECLARE") || declaration.ends_with('\\')) {
            declaration += Trim(line);
        } else if (!declaration.empty()) {
            break;
        }
    }
    static const std::regex kName(R"(\$\w+)");
    std::vector<std::string> names;
    for (auto name = std::sregex_iterator(declaration.begin(), declaration.end(), kName);
         name != std::sregex_iterator(); ++name) {
        names.push_back(name->str());
    }
    return names;
}

Cmd CommandNamed(const std::string& name) {
    for (int32_t selector = 1; selector <= kLastSelector; ++selector) {
        const CommandInfo* command = CommandFind(Cmd{selector});
        if (command && command->name == name) return Cmd{selector};
    }
    ADD_FAILURE() << "the guide calls Velto " << name << ", which is no command";
    return Cmd{0};
}

// A record of the fake database, or what its save() and drop() answer.
struct Object {
    std::string table;  // empty for an answer
    std::map<std::string, host::Value> fields;
    bool held = false;  // by another process: it can be neither saved nor dropped
};
using Entity = std::shared_ptr<Object>;

// A variable of a method holds a value of the host's, or a record; a record that is Null is an empty Entity.
using Value = std::variant<host::Value, Entity>;
using Variables = std::map<std::string, Value>;

template <class T>
const T& Get(const Variables& variables, const std::string& name) {
    return std::get<T>(std::get<host::Value>(variables.at(name)));
}

// The database behind the recipes, as `ds` names it: tables of records, each with an ID that save() gives.
struct Database {
    std::map<std::string, std::vector<Entity>> tables;

    Entity Add(const std::string& table, std::map<std::string, host::Value> fields) {
        return tables[table].emplace_back(std::make_shared<Object>(Object{table, std::move(fields)}));
    }
    Entity Get(const std::string& table, int32_t id) {
        for (const Entity& record : tables[table]) {
            if (record->fields.at("ID") == host::Value(id)) return record;
        }
        return nullptr;
    }
    bool Save(const Entity& record) {
        if (record->held) return false;
        std::vector<Entity>& records = tables[record->table];
        if (std::ranges::find(records, record) != records.end()) return true;
        int32_t last = 0;
        for (const Entity& other : records) last = std::max(last, std::get<int32_t>(other->fields.at("ID")));
        record->fields["ID"] = last + 1;
        records.push_back(record);
        return true;
    }
    bool Drop(const Entity& record) {
        if (record->held) return false;
        std::erase(tables[record->table], record);
        return true;
    }
};

// Where an expression is read.
struct Reader {
    std::string_view text;
    size_t at = 0;

    void Skip() {
        while (at < text.size() && text[at] == ' ') ++at;
    }
    char Next() {
        Skip();
        return at < text.size() ? text[at] : '\0';
    }
    bool Take(std::string_view token) {
        Skip();
        if (!text.substr(at).starts_with(token)) return false;
        at += token.size();
        return true;
    }
    // A name, with the $ of a local variable.
    std::string Name() {
        Skip();
        const size_t start = at;
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_' ||
                                    (at == start && text[at] == '$'))) {
            ++at;
        }
        return std::string(text.substr(start, at - start));
    }
    // What lies before the next `end`, which is passed.
    std::string Until(char end) {
        const size_t start = at;
        at = std::min(text.find(end, at), text.size());
        return std::string(text.substr(start, at++ - start));
    }
};

constexpr host::Event kDeleteKey{.code = EventCode::Key, .key = 149};

class GuideRecipes : public InputTest, public testing::WithParamInterface<std::string> {
public:
    // What runs each recipe of the guide, by its title, and sees that it does what the guide says.
    using Check = void (GuideRecipes::*)(const std::vector<Lines>& blocks);
    static const std::map<std::string, Check> kChecks;

    void WhatANewAreaShows(const std::vector<Lines>& blocks);
    void ImportingAFile(const std::vector<Lines>& blocks);
    void KeepingASeries(const std::vector<Lines>& blocks);
    void KeepingUids(const std::vector<Lines>& blocks);
    void AllDayAppointments(const std::vector<Lines>& blocks);
    void AnsweringTheUser(const std::vector<Lines>& blocks);
    void PrintingAnArea(const std::vector<Lines>& blocks);

    // The blocks that have been run.
    std::set<Lines> ran;

protected:
    void Run(const Lines& lines, Variables& variables) {
        ran.insert(lines);
        for (size_t index = 0; index < lines.size(); ++index) {
            const std::string line = Code(lines[index]);
            SCOPED_TRACE(line);
            if (!Opens(line)) {
                Statement(line, variables);
            } else if (line == "Case of") {
                RunCases(Body(lines, index), variables);
            } else if (line.starts_with("If ")) {
                RunFirstThatHolds(Branches(line.substr(3), Body(lines, index)), variables);
            } else {
                Loop(line, Body(lines, index), variables);
            }
        }
    }

    // The branches of a Case of, as a method's Case of holds them.
    void RunCases(const Lines& cases, Variables& variables) {
        ran.insert(cases);
        // What comes before the first case holds no code, and is no case.
        std::vector<Branch> branches = Branches("", cases);
        for (const std::string& line : branches.front().body) EXPECT_EQ(Code(line), "") << "a line before the cases";
        branches.erase(branches.begin());
        RunFirstThatHolds(branches, variables);
    }

    // Makes the area's method the guide's OnCalendarEvent with these cases in its Case of: its parameters are named
    // as the guide declares them, and what it leaves in its answer goes back to the area.
    void Method(const Lines& cases) {
        static const std::vector<std::string> names = MethodParameters();
        ASSERT_EQ(names.size(), 10u) << "the guide declares nine parameters and an answer";
        react = [this, cases](const host::MethodCall& call) {
            const host::Value parameters[] = {call.area,      call.event,   call.value, call.startDate, call.endDate,
                                              call.startTime, call.endTime, call.first, call.second};
            Variables variables{{names[9], 0}};
            for (size_t index = 0; index < std::size(parameters); ++index) variables[names[index]] = parameters[index];
            RunCases(cases, variables);
            return Number(variables.at(names[9]));
        };
    }

    Database ds;

private:
    // An If or a Case of holds branches, each with its condition but the Else.
    struct Branch {
        std::optional<std::string> condition;
        Lines body;
    };

    static bool Opens(const std::string& line) {
        return line.starts_with("If ") || line == "Case of" || line.starts_with("For ");
    }

    // The lines up to the end of the block that the line at `index` opens, where `index` is left.
    static Lines Body(const Lines& lines, size_t& index) {
        Lines body;
        for (int depth = 1; ++index < lines.size();) {
            const std::string line = Code(lines[index]);
            depth += Opens(line) ? 1 : line.starts_with("End ") ? -1 : 0;
            if (depth == 0) return body;
            body.push_back(lines[index]);
        }
        ADD_FAILURE() << "a block without its end";
        return body;
    }

    // The first branch has the condition given, and the lines before any Else or case.
    static std::vector<Branch> Branches(const std::string& condition, const Lines& body) {
        std::vector<Branch> branches{{condition}};
        int depth = 0;
        for (const std::string& line : body) {
            const std::string code = Code(line);
            if (depth == 0 && code == "Else") {
                branches.push_back({});
            } else if (depth == 0 && code.starts_with(": ")) {
                branches.push_back({code.substr(2)});
            } else {
                branches.back().body.push_back(line);
            }
            depth += Opens(code) ? 1 : code.starts_with("End ") ? -1 : 0;
        }
        return branches;
    }

    void RunFirstThatHolds(const std::vector<Branch>& branches, Variables& variables) {
        for (const Branch& branch : branches) {
            if (!branch.condition || Number(Evaluate(*branch.condition, variables))) return Run(branch.body, variables);
        }
    }

    void Loop(const std::string& line, const Lines& body, Variables& variables) {
        static const std::regex kFor(R"(^For \((\$\w+);(.*)\)$)");
        std::smatch match;
        const std::vector<std::string> bounds =
            SplitArguments(std::regex_match(line, match, kFor) ? match[2].str() : "");
        if (bounds.size() != 2) {
            ADD_FAILURE() << "a loop that the test cannot run";
            return;
        }
        const int32_t last = Number(Evaluate(bounds[1], variables));
        for (int32_t counter = Number(Evaluate(bounds[0], variables)); counter <= last; ++counter) {
            variables[match[1]] = counter;
            Run(body, variables);
        }
    }

    void Statement(const std::string& line, Variables& variables) {
        static const std::regex kArray(R"(^ARRAY LONGINT\((\$\w+);0\)$)");
        static const std::regex kAssignment(R"(^(\$\w+)(?:\.(\w+))?:=(.*)$)");
        std::smatch match;
        if (line.empty() ||
            std::ranges::any_of(kStoodInFor, [&](const auto& start) { return line.starts_with(start); })) {
            return;
        }
        if (std::regex_match(line, match, kArray)) {
            variables[match[1]] = Longs{};
        } else if (!std::regex_match(line, match, kAssignment)) {
            Evaluate(line, variables);
        } else if (match[2].matched) {
            const Value value = Evaluate(match[3], variables);
            RecordIn(variables[match[1]])->fields[match[2]] = Host(value);
        } else {
            variables[match[1]] = Evaluate(match[3], variables);
        }
    }

    Value Evaluate(const std::string& text, Variables& variables) {
        Reader reader{text};
        const Value value = Expression(reader, variables);
        if (reader.Next() != '\0') Fail(reader, "more than an expression");
        return value;
    }

    // A sum, or two compared: = is equal and # is not. A record compares equal only to itself, and Null only to Null.
    Value Expression(Reader& reader, Variables& variables) {
        const Value left = Sum(reader, variables);
        if (reader.Take("=")) return int32_t{left == Sum(reader, variables)};
        if (reader.Take("#")) return int32_t{left != Sum(reader, variables)};
        return left;
    }

    Value Sum(Reader& reader, Variables& variables) {
        Value value = Term(reader, variables);
        while (reader.Take("-")) value = Less(Host(value), Number(Term(reader, variables)));
        return value;
    }

    Value Term(Reader& reader, Variables& variables) {
        const char first = reader.Next();
        if (reader.Take("(")) {
            const Value value = Expression(reader, variables);
            Expect(reader, ")");
            return value;
        }
        if (reader.Take("\"")) return host::ToUtf16(reader.Until('"'));
        if (reader.Take("!")) return DateOf(reader.Until('!'));
        if (reader.Take("?")) return TimeOf(reader.Until('?'));
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '-') {
            const bool negative = reader.Take("-");
            const std::string digits = reader.Name();
            return (negative ? -1 : 1) * std::stoi(digits);
        }
        if (reader.Take("Velto ")) return Command(reader, variables);
        if (reader.Take("Size of array(")) {
            const Value array = Expression(reader, variables);
            Expect(reader, ")");
            return static_cast<int32_t>(std::get<Longs>(Host(array)).size());
        }
        const std::string name = reader.Name();
        if (name.empty()) return Fail(reader, "no expression");
        if (name == "Null") return Entity{};
        if (name == "ds") return Members(reader, Table(reader, variables));
        if (reader.Take("(")) {
            const Value argument = Expression(reader, variables);
            Expect(reader, ")");
            if (name == "Not") return int32_t{!Number(argument)};
            if (name == "Time" || name == "Num") return argument;  // times and booleans are numbers here
            return Fail(reader, "a function that the test does not know");
        }
        const auto known = variables.find(name);
        if (known == variables.end()) return Fail(reader, "a variable that the test does not give");
        if (!reader.Take("{")) return Members(reader, known->second);
        const int32_t element = Number(Expression(reader, variables));
        Expect(reader, "}");
        return std::get<Longs>(Host(known->second)).at(element - 1);
    }

    // ds.Table.new() or ds.Table.get(id).
    Value Table(Reader& reader, Variables& variables) {
        Expect(reader, ".");
        const std::string table = reader.Name();
        Expect(reader, ".");
        if (reader.Take("new()")) return std::make_shared<Object>(Object{table});
        if (!reader.Take("get(")) return Fail(reader, "a call of a table that the test does not know");
        const int32_t id = Number(Expression(reader, variables));
        Expect(reader, ")");
        return ds.Get(table, id);
    }

    // The fields and the functions of a record: .Field, .save() and .drop(), which answer an object with success.
    Value Members(Reader& reader, Value value) {
        while (reader.Take(".")) {
            const std::string name = reader.Name();
            const Entity record = RecordIn(value);
            if (!record) return Fail(reader, "a member of Null");
            if (reader.Take("()")) {
                if (name != "save" && name != "drop") return Fail(reader, "a function that the test does not know");
                const bool success = name == "save" ? ds.Save(record) : ds.Drop(record);
                value = std::make_shared<Object>(Object{.fields = {{"success", int32_t{success}}}});
            } else if (record->fields.contains(name)) {
                value = record->fields.at(name);
            } else {
                return Fail(reader, "a field that the record does not have");
            }
        }
        return value;
    }

    // Velto Name(arguments), through the host. The variables given as arguments take what the command writes.
    Value Command(Reader& reader, Variables& variables) {
        const Cmd command = CommandNamed(reader.Name());
        Expect(reader, "(");
        std::vector<host::Value> values;
        std::vector<std::string> arguments;
        do {
            const size_t start = reader.at;
            values.push_back(Host(Expression(reader, variables)));
            arguments.push_back(Trim(std::string(reader.text.substr(start, reader.at - start))));
        } while (reader.Take(";"));
        Expect(reader, ")");
        const host::Result answer = host.Invoke(command, values);
        static const std::regex kVariable(R"(^\$\w+$)");
        for (size_t index = 0; index < arguments.size(); ++index) {
            if (std::regex_match(arguments[index], kVariable)) variables[arguments[index]] = values[index];
        }
        return answer.value;
    }

    Value Less(const host::Value& value, int32_t less) {
        if (const Date* date = std::get_if<Date>(&value)) {
            Date earlier;
            int32_t time = 0;
            host.Call(Cmd::FromTimestamp, host.Call(Cmd::ToTimestamp, *date, 0) - less * kSecondsPerDay, &earlier,
                      &time);
            return earlier;
        }
        return std::get<int32_t>(value) - less;
    }

    // !yyyy-mm-dd! and ?hh:mm:ss?, without their marks.
    static Value DateOf(const std::string& text) {
        int year = 0, month = 0, day = 0;
        std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day);
        return Date{int16_t(day), int16_t(month), int16_t(year)};
    }
    static Value TimeOf(const std::string& text) {
        int hour = 0, minute = 0, second = 0;
        std::sscanf(text.c_str(), "%d:%d:%d", &hour, &minute, &second);
        return Time(hour, minute, second);
    }

    static host::Value Host(const Value& value) {
        if (const host::Value* plain = std::get_if<host::Value>(&value)) return *plain;
        ADD_FAILURE() << "a record where a value belongs";
        return host::Undefined{};
    }
    static int32_t Number(const Value& value) {
        const host::Value plain = Host(value);
        if (const int32_t* number = std::get_if<int32_t>(&plain)) return *number;
        ADD_FAILURE() << "no number";
        return 0;
    }
    static Entity RecordIn(const Value& value) {
        if (const Entity* record = std::get_if<Entity>(&value)) return *record;
        ADD_FAILURE() << "a value where a record belongs";
        return nullptr;
    }
    static Value Fail(Reader& reader, const std::string& what) {
        ADD_FAILURE() << what << " at \"" << reader.text.substr(reader.at) << "\" in " << reader.text;
        reader.at = reader.text.size();
        return host::Undefined{};
    }
    static void Expect(Reader& reader, std::string_view token) {
        if (!reader.Take(token)) Fail(reader, "no " + std::string(token));
    }
};

const std::map<std::string, GuideRecipes::Check> GuideRecipes::kChecks = {
    {"What a new area shows", &GuideRecipes::WhatANewAreaShows},
    {"Importing a file", &GuideRecipes::ImportingAFile},
    {"Keeping a series across reloads", &GuideRecipes::KeepingASeries},
    {"Keeping UIDs", &GuideRecipes::KeepingUids},
    {"All-day appointments", &GuideRecipes::AllDayAppointments},
    {"Answering the user", &GuideRecipes::AnsweringTheUser},
    {"Printing an area", &GuideRecipes::PrintingAnArea},
};

// Each recipe of the guide has its check, which runs every block of it.
TEST_P(GuideRecipes, RunsAsItStands) {
    const std::vector<Lines> blocks = RecipesOfTheGuide().at(GetParam());
    const auto check = kChecks.find(GetParam());
    ASSERT_NE(check, kChecks.end()) << "no check runs this recipe";
    (this->*check->second)(blocks);
    for (size_t block = 0; block < blocks.size(); ++block) {
        EXPECT_TRUE(ran.contains(blocks[block])) << "the check leaves block " << block + 1 << " unrun";
    }
}

// "All-day appointments" is AllDayAppointments.
std::string NameOf(const testing::TestParamInfo<std::string>& recipe) {
    std::string name;
    bool wordStarts = true;
    for (const char c : recipe.param) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += wordStarts ? char(std::toupper(c)) : c;
        wordStarts = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideRecipes, testing::ValuesIn(TitlesOfRecipes()), NameOf);

void GuideRecipes::WhatANewAreaShows(const std::vector<Lines>& blocks) {
    Variables variables{{"Calendar", area}};
    Run(blocks.at(0), variables);
    EXPECT_EQ(Get<int32_t>(variables, "$error"), 0);
    int32_t start = 0, end = 0;
    Call(Cmd::GetTimeHighlight, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(8), Time(17)));
}

void GuideRecipes::ImportingAFile(const std::vector<Lines>& blocks) {
    const std::string file =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:fair@example.com\r\nDTSTART;VALUE=DATE:20250311\r\n"
        "SUMMARY:Fair\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    Variables variables{
        {"Calendar", area}, {"$file", Blob{file}}, {"$number", 0.0}, {"$title", Text()}, {"$date", Date()}};
    Run(blocks.at(0), variables);
    EXPECT_EQ(Get<int32_t>(variables, "$error"), 0);
    EXPECT_EQ(Get<Longs>(variables, "$keys"), Longs{-101});
    EXPECT_EQ(Get<Text>(variables, "$title"), u"Fair");
    Call(Cmd::Reload);
    EXPECT_EQ(Call(Cmd::AppointmentExists, -101), 1);
}

// The series is read back, stored, and added again at the next Reload event as the guide writes both.
void GuideRecipes::KeepingASeries(const std::vector<Lines>& blocks) {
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
        Run(blocks.at(0), variables);
        const Variables stored = variables;

        react = [&](const host::MethodCall& call) {
            if (call.event == ToNumber(AreaEvent::Reload)) Run(blocks.at(1), variables);
            return 0;
        };
        Call(Cmd::Reload);
        react = {};
        Run(blocks.at(0), variables);
        for (const char* name : {"$frequency", "$interval", "$count", "$until", "$days", "$exceptions"}) {
            EXPECT_EQ(variables.at(name), stored.at(name)) << name;
        }
        EXPECT_EQ(Get<int32_t>(stored, "$count"), counted ? 4 : 0);
        Call(Cmd::RemoveAppointment, 7);
    }
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

// The UID that the first Reload event keeps with the record is given back at each one after, so that every export
// names the same event.
void GuideRecipes::KeepingUids(const std::vector<Lines>& blocks) {
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    const Entity meeting = ds.Add("Meeting", {{"ID", 1},
                                              {"Title", Text(u"Review")},
                                              {"Day", March(11)},
                                              {"Start", Time(10)},
                                              {"End", Time(11)},
                                              {"UID", Text()}});
    react = [&](const host::MethodCall& call) {
        if (call.event != ToNumber(AreaEvent::Reload)) return 0;
        Variables variables{
            {"$area", call.area}, {"$meeting", meeting}, {"$number", 0.0}, {"$uid", Text()}, {"$date", Date()}};
        Run(blocks.at(0), variables);
        EXPECT_EQ(Get<int32_t>(variables, "$error"), 0);
        return 0;
    };
    std::vector<Text> files;
    for (int32_t reload = 0; reload < 3; ++reload) {
        Call(Cmd::Reload);
        Call(Cmd::ExportICalendarText, kDefaultCalendarId, &files.emplace_back());
    }
    const Text uid = std::get<Text>(meeting->fields.at("UID"));
    ASSERT_NE(uid, u"");
    for (const Text& file : files) EXPECT_NE(file.find(u"UID:" + uid + u"\r\n"), Text::npos);
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

void GuideRecipes::AllDayAppointments(const std::vector<Lines>& blocks) {
    Variables variables{
        {"$area", area}, {"$key", 3}, {"$title", Text(u"Fair")}, {"$first", March(11)}, {"$endsAt", March(13)}};
    Run(blocks.at(0), variables);
    Date end;
    double number = 0;
    Text text;
    Call(Cmd::GetAppointmentProperty, 3, ApptProperty::EndDate, &number, &text, &end);
    EXPECT_EQ(end, March(12));
}

// The form method enables the events that the cases answer; the user then draws, moves, deletes and links, and the
// database has its say in each but for an imported appointment, which has no record.
void GuideRecipes::AnsweringTheUser(const std::vector<Lines>& blocks) {
    Show(ViewKind::Days);
    for (const int32_t event : {12, 18}) Call(Cmd::EnableEvent, event, 0);
    Variables form{{"Calendar", area}};
    Run(blocks.at(0), form);
    for (const int32_t event : {12, 18}) EXPECT_EQ(Call(Cmd::IsEventEnabled, event), 1) << event;

    for (const int32_t key : {kMeeting, kReview, kHoliday, kLocked}) {
        ds.Add("Meeting", {{"ID", key}, {"Locked", int32_t{key == kMeeting || key == kLocked}}});
    }
    Method(blocks.at(1));

    // Drawn: the new record's ID becomes the appointment's key.
    Play({At(12, Time(9)), {At(12, Time(11))}});
    const int32_t drawn = kLocked + 1;
    const Entity record = ds.Get("Meeting", drawn);
    ASSERT_TRUE(record);
    EXPECT_EQ(Call(Cmd::AppointmentExists, drawn), 1);
    const auto property = [&](ApptProperty property) {
        double number = 0;
        Text text;
        Date date;
        Call(Cmd::GetAppointmentProperty, drawn, property, &number, &text, &date);
        return property == ApptProperty::StartDate ? host::Value(date) : host::Value(static_cast<int32_t>(number));
    };
    EXPECT_EQ(record->fields.at("Day"), property(ApptProperty::StartDate));
    EXPECT_EQ(record->fields.at("Start"), property(ApptProperty::StartTime));
    EXPECT_EQ(record->fields.at("End"), property(ApptProperty::EndTime));

    // Pressed: a record that is locked keeps its appointment in its place.
    for (const int32_t key : {kMeeting, kReview}) {
        const std::string before = Describe(key);
        Play({On(key), {Later(On(key), Time(2))}});
        EXPECT_EQ(Describe(key) == before, key == kMeeting) << before;
        EXPECT_EQ(ValuesOf(AreaEvent::Moved), key == kMeeting ? Longs{} : Longs{key});
    }

    // Deleted: a record that another process holds cannot be dropped, and keeps its appointment.
    for (const bool held : {true, false}) {
        ds.Get("Meeting", kReview)->held = held;
        Play({On(kReview)});
        host.Send(area, kDeleteKey);
        EXPECT_EQ(ValuesOf(AreaEvent::Deleting), Longs{kReview});
        ASSERT_EQ(Call(Cmd::AppointmentExists, kReview), held);
        EXPECT_EQ(ds.Get("Meeting", kReview) != nullptr, held);
    }

    // Imported: an appointment that no record holds is the user's to move and to delete.
    Variables imported{{"Calendar", area},
                       {"$file", Blob{"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:call@example.com\r\n"
                                      "DTSTART:20250312T140000\r\nDTEND:20250312T150000\r\nSUMMARY:Call\r\n"
                                      "END:VEVENT\r\nEND:VCALENDAR\r\n"}},
                       {"$number", 0.0},
                       {"$title", Text()},
                       {"$date", Date()}};
    Run(RecipesOfTheGuide().at("Importing a file").at(0), imported);
    const int32_t call = -101;  // the first key of an import
    ASSERT_EQ(Get<Longs>(imported, "$keys"), Longs{call});
    Draw();
    const std::string before = Describe(call);
    Play({On(call), {Later(On(call), Time(2))}});
    EXPECT_NE(Describe(call), before);
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), Longs{call});
    Play({On(call)});
    host.Send(area, kDeleteKey);
    EXPECT_EQ(ValuesOf(AreaEvent::Deleting), Longs{call});
    EXPECT_EQ(Call(Cmd::AppointmentExists, call), 0);

    // Linked: the link keeps the id of its record.
    Show(ViewKind::Gantt);
    Method(blocks.at(1));
    Play({On(kHoliday, DragKind::EndEdge), {On(kReview, DragKind::StartEdge)}, true});
    const Entity link = ds.Get("Link", 1);
    ASSERT_TRUE(link);
    const int32_t finishToStart = ToNumber(LinkType::FinishToStart);
    EXPECT_EQ(link->fields, (std::map<std::string, host::Value>{
                                {"ID", 1}, {"From", kHoliday}, {"To", kReview}, {"Type", finishToStart}}));
    EXPECT_EQ(Call(Cmd::GetLinkType, 1), finishToStart);
    EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
}

void GuideRecipes::PrintingAnArea(const std::vector<Lines>& blocks) {
    Variables variables;
    Run(blocks.at(0), variables);
    EXPECT_EQ(Get<int32_t>(variables, "$error"), 0);
    EXPECT_EQ(host.xml.lastExported.Number("width"), 2000.0);
    EXPECT_EQ(host.Call(Cmd::AreaExists, Get<int32_t>(variables, "$sheet")), 0);
}

}  // namespace
}  // namespace velto::test
