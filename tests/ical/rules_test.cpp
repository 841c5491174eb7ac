// Series over the whole grammar of RRULE parts, against the days that other programs show of them.
#include <cstdlib>
#include <fstream>

#include "tests/ical/ical_fixture.h"

namespace velto::test {
namespace {

// One case of tools/rule_grammar.py: the events of one series, the zone of the area that reads them, and the day of
// each start that other programs show on the area's clock.
struct RuleCase {
    std::string name;
    std::string area;
    std::string events;
    std::string days;
};

std::string CasesText() {
    const char* other = std::getenv("VELTO_RULE_CASES");
    if (other == nullptr || *other == '\0') return ReadSourceFile("tests/ical/samples/rules.cases");
    std::ifstream file(other, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<RuleCase> ReadCases(const std::string& text) {
    std::vector<RuleCase> cases;
    std::istringstream lines(text);
    bool inDays = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        if (line.starts_with("CASE ")) {
            const size_t zoneAt = line.rfind(' ');
            cases.push_back({line.substr(0, zoneAt), line.substr(zoneAt + 1)});
            inDays = false;
        } else if (line == "DAYS") {
            inDays = true;
        } else if (line != "END" && !cases.empty()) {
            (inDays ? cases.back().days : cases.back().events) += line + "\n";
        }
    }
    return cases;
}

class ICalRules : public ICalTest {
protected:
    std::string ShownAfterImport(const RuleCase& rules, const std::string& file) {
        Call(Cmd::SetTimeZone, Text(rules.area.begin(), rules.area.end()));
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        if (Import(file) != ResultCode::Ok) return "not imported\n";
        return Shown(true);
    }
};

// Each case is read as other programs read it, and Velto's own file of it is read back to the same days. A failure
// names the case and shows both lists.
TEST_F(ICalRules, EveryRuleOfTheGrammarShowsTheDaysThatOtherProgramsShow) {
    constexpr int kMostShown = 15;
    const std::vector<RuleCase> cases = ReadCases(CasesText());
    ASSERT_FALSE(cases.empty());
    int differ = 0, differAfterExport = 0;
    const char* reportPath = std::getenv("VELTO_RULE_REPORT");
    std::ofstream report;
    if (reportPath != nullptr && *reportPath != '\0') report.open(reportPath, std::ios::binary);
    for (const RuleCase& rules : cases) {
        const std::string shown = ShownAfterImport(rules, File(rules.events));
        if (report.is_open() && shown != rules.days) {
            report << rules.name << " " << rules.area << "\n"
                   << rules.events << "DAYS\n"
                   << rules.days << "VELTO\n"
                   << shown << "END\n";
        }
        if (shown != rules.days && ++differ <= kMostShown) {
            ADD_FAILURE() << rules.name << " in " << rules.area << "\n"
                          << rules.events << "other programs:\n"
                          << rules.days << "Velto:\n"
                          << shown;
        }
        const std::string file = Export();
        const std::string readBack = ShownAfterImport(rules, file);
        if (readBack != shown && ++differAfterExport <= kMostShown) {
            ADD_FAILURE() << rules.name << " read back from\n" << file << "first:\n" << shown << "then:\n" << readBack;
        }
    }
    EXPECT_EQ(differ, 0) << "of " << cases.size() << " cases";
    EXPECT_EQ(differAfterExport, 0) << "of " << cases.size() << " cases";
}

}  // namespace
}  // namespace velto::test
