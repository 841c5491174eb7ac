// Series over the whole grammar of RRULE parts, against the days that other programs show of them.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include "tests/ical/ical_fixture.h"

namespace velto::test {
namespace {

// One case of tools/rule_grammar.py: the events of one series, the zone of the area that reads them, and the day of
// each start that other programs show on the area's clock.
struct RuleCase {
    std::string name;
    std::string area;
    bool firstLeftOut = false;  // its first instance is left out or moved
    std::string events;
    std::string days;
};

// Where VELTO_RULE_EXPORTS names a file, each case's export is written there too, for tools/rule_grammar.py --exports
// to read as other programs do.
std::unique_ptr<std::ofstream> ExportsFile() {
    const char* name = std::getenv("VELTO_RULE_EXPORTS");
    if (name == nullptr || *name == '\0') return nullptr;
    return std::make_unique<std::ofstream>(name, std::ios::binary);
}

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
            cases.push_back({line.substr(0, line.find(' ', 5)), line.substr(zoneAt + 1),
                             line.find(" first-left-out ") != line.npos});
            inDays = false;
        } else if (line == "DAYS") {
            inDays = true;
        } else if (line != "END" && !cases.empty()) {
            (inDays ? cases.back().days : cases.back().events) += line + "\n";
        }
    }
    return cases;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.insert(line);
    return lines;
}

std::string ListedYears(const std::string& days);

class ICalRules : public ICalTest {
protected:
    std::string ShownAfterImport(const RuleCase& rules, const std::string& file) {
        Call(Cmd::SetTimeZone, Text(rules.area.begin(), rules.area.end()));
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        if (Import(file) != ResultCode::Ok) return "not imported\n";
        return ListedYears(Shown(true));
    }
};

// The days of the years that the cases list: a series whose first instances are left out may start after them, and
// an instance may be moved there.
std::string ListedYears(const std::string& days) {
    constexpr std::string_view kFirstYearNotListed = "2035";
    std::istringstream lines(days);
    std::string listed;
    for (std::string day; std::getline(lines, day);) {
        if (day < kFirstYearNotListed) listed += day + "\n";
    }
    return listed;
}

// The days of one list that the other lacks.
std::vector<std::string> Lacking(const std::string& days, const std::string& others) {
    const std::set<std::string> theirs = Lines(others);
    std::vector<std::string> lacking;
    for (const std::string& day : Lines(days)) {
        if (!theirs.contains(day)) lacking.push_back(day);
    }
    return lacking;
}

// Each case shows the days that other programs show, no more and no fewer, and Velto's own file of it is read back to
// the same days. A failure names the case and shows both lists.
TEST_F(ICalRules, EveryRuleOfTheGrammarShowsTheDaysThatOtherProgramsShow) {
    constexpr int kMostShown = 15;
    const std::vector<RuleCase> cases = ReadCases(CasesText());
    ASSERT_FALSE(cases.empty());
    int showOtherDays = 0, loseDays = 0, differAfterExport = 0;
    const std::unique_ptr<std::ofstream> exports = ExportsFile();
    for (const RuleCase& rules : cases) {
        const std::string shown = ShownAfterImport(rules, File(rules.events));
        const bool adds = !Lacking(shown, ListedYears(rules.days)).empty();
        const bool loses = !Lacking(ListedYears(rules.days), shown).empty();
        showOtherDays += adds;
        loseDays += loses;
        if ((adds || loses) && showOtherDays + loseDays <= kMostShown) {
            ADD_FAILURE() << rules.name << " in " << rules.area << "\n"
                          << rules.events << "other programs:\n"
                          << rules.days << "Velto:\n"
                          << shown;
        }
        const std::string file = Export();
        if (exports) *exports << rules.name << " " << rules.area << "\n" << file << "END CASE\n";
        const std::string readBack = ShownAfterImport(rules, file);
        if (readBack != shown && ++differAfterExport <= kMostShown) {
            ADD_FAILURE() << rules.name << " read back from\n" << file << "first:\n" << shown << "then:\n" << readBack;
        }
    }
    EXPECT_EQ(showOtherDays, 0) << "cases that show a day which the source lacks, of " << cases.size();
    EXPECT_EQ(loseDays, 0) << "cases that lose a day of the source, of " << cases.size();
    EXPECT_EQ(differAfterExport, 0) << "of " << cases.size() << " cases";
}

// Rules that other programs write, each with the days that they show of it, on the area's clock in Berlin: a daily
// rule limited by months, every few days on some weekdays, a yearly Friday the 13th and election day, yearly rules
// every two years that become dates of the year, a yearly day of every month, and days late in the month that the zone
// moves. Our file of each shows the same days.
TEST_F(ICalRules, ReadsTheRulesThatOtherProgramsWriteAsTheyDo) {
    const std::pair<std::string, std::string> kCases[] = {
        {"DTSTART;TZID=Europe/Berlin:20250130T090000\nRRULE:FREQ=DAILY;BYMONTH=1;COUNT=5",
         "2025-01-30 2025-01-31 2026-01-01 2026-01-02 2026-01-03"},
        {"DTSTART;TZID=Europe/Berlin:20250602T090000\nRRULE:FREQ=DAILY;INTERVAL=2;BYDAY=MO,WE;COUNT=6",
         "2025-06-02 2025-06-04 2025-06-16 2025-06-18 2025-06-30 2025-07-02"},
        {"DTSTART;TZID=Europe/Berlin:20250613T090000\nRRULE:FREQ=YEARLY;BYMONTH=6;BYDAY=FR;BYMONTHDAY=13;COUNT=2",
         "2025-06-13 2031-06-13"},
        {"DTSTART;TZID=Europe/Berlin:20241105T090000\n"
         "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8;COUNT=4",
         "2024-11-05 2025-11-04 2026-11-03 2027-11-02"},
        {"DTSTART;TZID=America/New_York:20250831T200000\nRRULE:FREQ=YEARLY;INTERVAL=2;BYMONTH=8;COUNT=4",
         "2025-09-01 2027-09-01 2029-09-01 2031-09-01"},
        {"DTSTART;TZID=America/New_York:20250831T200000\nRRULE:FREQ=YEARLY;INTERVAL=2;BYMONTHDAY=31;BYMONTH=8;COUNT=3",
         "2025-09-01 2027-09-01 2029-09-01"},
        {"DTSTART;TZID=Europe/Berlin:20250331T090000\n"
         "RRULE:FREQ=YEARLY;INTERVAL=2;BYMONTH=1,3;BYMONTHDAY=1,31;BYSETPOS=-1;COUNT=3",
         "2025-03-31 2027-03-31 2029-03-31"},
        {"DTSTART;TZID=Europe/Berlin:20250129T090000\nRRULE:FREQ=YEARLY;BYMONTHDAY=29;COUNT=4",
         "2025-01-29 2025-03-29 2025-04-29 2025-05-29"},
        // The longest intervals leave the start alone.
        {"DTSTART;TZID=Europe/Berlin:20250602T090000\nRRULE:FREQ=DAILY;INTERVAL=2147483647;BYDAY=MO,WE", "2025-06-02"},
        {"DTSTART;TZID=Europe/Berlin:20250602T090000\nRRULE:FREQ=WEEKLY;INTERVAL=2147483647;BYMONTH=6", "2025-06-02"},
        {"DTSTART;TZID=Europe/Berlin:20250602T090000\nRRULE:FREQ=MONTHLY;INTERVAL=2147483647;BYDAY=1MO,2TU;BYSETPOS=1",
         "2025-06-02"},
        // Moved a day by the zone, the 29th and the 29th from the end still have no day in February.
        {"DTSTART;TZID=Asia/Kolkata:20270129T013000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=29;COUNT=3",
         "2027-01-28 2027-03-28 2027-04-28"},
        {"DTSTART;TZID=America/New_York:20270103T200000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-29;COUNT=3",
         "2027-01-04 2027-03-04 2027-04-03"},
        // Every few months, a day that the zone moves into the month before or after is not in the months of the
        // others.
        {"DTSTART;TZID=Pacific/Chatham:20280101T071500\nRRULE:FREQ=MONTHLY;INTERVAL=6;BYMONTHDAY=1,-15;COUNT=6",
         "2027-12-31 2028-01-16 2028-06-30 2028-07-16 2028-12-31 2029-01-16"},
        {"DTSTART;TZID=America/New_York:20260430T200000\nRRULE:FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1,-10;COUNT=6",
         "2026-05-01 2026-07-23 2026-08-01 2026-10-23 2026-11-01 2027-01-23"},
        // No series holds the 1st and the 20th of a month every seven days: one on those days of each month does,
        // with the days that it adds left out.
        {"DTSTART;TZID=Europe/Berlin:20250101T090000\nRRULE:FREQ=DAILY;INTERVAL=7;BYMONTHDAY=1,20;COUNT=4",
         "2025-01-01 2025-08-20 2025-10-01 2026-04-01"},
        // Every few weeks counts from the start's week, which a Sunday evening in Los Angeles moves into the next
        // week of Berlin's: the series keeps the weeks of the file.
        {"DTSTART;TZID=America/Los_Angeles:20130609T200000\n"
         "RRULE:FREQ=WEEKLY;INTERVAL=3;BYDAY=TU,FR;UNTIL=20130801T000000Z",
         "2013-06-10 2013-06-26 2013-06-29 2013-07-17 2013-07-20"},
        {"DTSTART;TZID=America/"
         "Los_Angeles:20090906T200000\nRRULE:FREQ=WEEKLY;INTERVAL=3;BYDAY=SA;UNTIL=20091101T000000Z",
         "2009-09-07 2009-09-27 2009-10-18"},
        // A series that starts later than the file, as its first instances are shown apart at another time of day or
        // lie before 1970, shows no more than the file's COUNT gives.
        {"DTSTART;TZID=Pacific/Chatham:20250226T211500\nRRULE:FREQ=YEARLY;BYMONTH=2,4,5;BYMONTHDAY=26,-30;COUNT=6",
         "2025-02-26 2025-04-01 2025-04-26 2025-05-02 2025-05-26 2026-02-26"},
        {"DTSTART;TZID=Europe/Berlin:19690131T090000\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;COUNT=14",
         "1970-01-30 1970-02-27"},
        // Positions in the start's week count among its days from the start on, which may pick more of them than
        // the whole week would, or others.
        {"DTSTART;TZID=Europe/Berlin:20271012T090000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,SA;BYSETPOS=-2,2;COUNT=4",
         "2027-10-12 2027-10-16 2027-10-19 2027-10-26"},
        {"DTSTART;TZID=Europe/Berlin:20260617T090000\nRRULE:FREQ=WEEKLY;BYDAY=SU,WE,TU;BYSETPOS=-2,3;COUNT=3",
         "2026-06-17 2026-06-24 2026-06-28"},
    };
    for (const auto& [lines, days] : kCases) {
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(File(Event("UID:a\nDURATION:PT1H\n" + lines))), ResultCode::Ok) << lines;
        std::string expected = days + "\n";
        std::ranges::replace(expected, ' ', '\n');
        EXPECT_EQ(Shown(true), expected) << lines;
        const std::string file = Export();
        Call(Cmd::ClearCalendar, kDefaultCalendarId);
        ASSERT_EQ(Import(file), ResultCode::Ok) << file;
        EXPECT_EQ(Shown(true), expected) << file;
    }
}

}  // namespace
}  // namespace velto::test
