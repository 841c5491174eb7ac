// What all commands have in common: how they answer without their area, and how they tell of a failure.
#include <set>

#include "commands/styled_text.h"
#include "commands/users.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/color_slots.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using Frame = CalendarTest;
using Values = std::vector<host::Value>;

// ---- Without an area ----

const std::set<Cmd> kAnswerNoSuchArea = [] {
    using enum Cmd;
    // clang-format off
    return std::set{AddAppointment, RemoveAppointment, GetAppointmentProperty, SetAppointmentProperty, GotoDate,
                    AddLink, RemoveLink, SetTimeZone, GetTimeZone, AddUser, RemoveUser, GetUserProperty,
                    SetUserProperty, AddColumn, RemoveColumn, GetColumnProperty, SetColumnProperty, GetColumnCell,
                    SetColumnCell, GetColumnCells, SetColumnCells, ClearColumnCells, SetColumnCellPicture,
                    SetColumnCellIcon, ModifyStyle, RemoveStyle, AddPicture, AddPictureFromFile, RemovePicture};
    // clang-format on
}();

// These commands clear their array even without an area. Other commands leave the host's array as
// it was, so a command that changes its behaviour here has to be added or removed.
const std::set<Cmd> kEmptyTheirArrays{Cmd::GetSelectedAppointments, Cmd::GetSelectedOccurrences,
                                      Cmd::GetRecurrenceDays,       Cmd::GetRecurrenceExceptions,
                                      Cmd::GetCalendarIds,          Cmd::GetAppointmentIds};

// What the host's variable holds before the call.
host::Value Stale(CommandParam param) {
    // Inputs are passed as empty values, as if left out. Outputs get something that no empty
    // answer equals, so that an untouched variable can be told from one that was cleared. The
    // array check comes before the kinds because an array parameter has a kind as well.
    if (!param.isWritten) return {};
    if (param.isArray) return Longs{7};
    if (param.kind == ParamKind::Date) return March(7);
    if (param.kind == ParamKind::Text) return Text(u"stale");
    return 7;
}

// The value type must match as well as the number: a real output is cleared to 0.0, a date to an
// empty date, and kinds not named here to the integer 0.
host::Value Empty(ParamKind kind) {
    if (kind == ParamKind::Real) return 0.0;
    if (kind == ParamKind::Date) return Date{};
    if (kind == ParamKind::Text) return Text();
    return 0;
}

// Gives what an output must hold after the call. The exceptions come before the general rule:
// arrays are cleared only by the listed commands, the calendar text export leaves its output
// alone, and an opacity reads as fully opaque instead of 0, so that a colour without an area is
// opaque black.
host::Value OutputWithoutArea(Cmd command, CommandParam param) {
    if (param.isArray) return kEmptyTheirArrays.contains(command) ? Longs{} : Stale(param);
    if (command == Cmd::ExportICalendarText) return Stale(param);
    if (param.kind == ParamKind::Blob) return Blob{};
    return param.name == "opacity" ? kOpaquePercent : Empty(param.kind);
}

// The set is asked first because it overrides the kind of answer that the command table declares.
// A command outside it answers with the empty value of its kind, and one without an answer, or
// with a picture, gives no value at all.
host::Value AnswerWithoutArea(const CommandInfo& command) {
    if (kAnswerNoSuchArea.contains(command.selector)) return ToNumber(ResultCode::NoSuchArea);
    if (command.answer == Answer::None || command.answer == Answer::Picture) return {};
    if (command.answer == Answer::Date) return Date{};
    if (command.answer == Answer::Text) return Text();
    return 0;
}

// Builds the arguments from the parameter text in the command table, so a new command is covered
// without a test of its own. `Invoke` writes outputs back into `values`, which is why the same
// vector is compared afterwards.
void ExpectEmptyOutcome(host::Host& host, const CommandInfo& command, int32_t id) {
    const CommandParams params = CommandParseParams(command.parameters);
    Values values;
    for (const CommandParam& param : params) values.push_back(Stale(param));
    // The first parameter is the area in every command tested here, so its placeholder is replaced
    // by the id under test.
    values[0] = id;
    EXPECT_EQ(host.Invoke(command.selector, values).value, AnswerWithoutArea(command));
    for (size_t index = 0; index < params.count; ++index) {
        const CommandParam& param = params.items[index];
        // Inputs are not compared; only outputs have a value that the command is bound to leave.
        if (!param.isWritten) continue;
        EXPECT_EQ(values[index], OutputWithoutArea(command.selector, param)) << param.name;
    }
}

TEST_F(Frame, WithoutItsAreaEveryCommandAnswersEmptyAndSendsNothing) {
    // An area of another kind has a valid id, but these commands must treat it like a missing one.
    // Together with 0 and an id that was freed, this gives the three ways of having no area.
    const int32_t picker = host.CreateArea({.kind = Cmd::DatePicker});
    const int32_t freed = host.CreateArea({});
    host.Call(Cmd::FreeArea, freed);
    // Every command is tried with all three ids, and each has to behave the same. The trace names
    // the command, since they all share the same expectations.
    for (const CommandInfo& command : kCommands) {
        // The hit tests have forms of their own, such as a pointer and a JSON text.
        if (!command.parameters.starts_with("area:A") || command.theme == "HitTests") continue;
        SCOPED_TRACE(command.name);
        for (const int32_t id : {0, picker, freed}) ExpectEmptyOutcome(host, command, id);
    }
    EXPECT_TRUE(heard.empty());
    // The date picker must have outlived all the commands sent to it. This also shows that they
    // refused it for its kind, and not because it had gone.
    EXPECT_EQ(host.Call(Cmd::AreaExists, picker), 1);
}

// ---- Failures ----

enum Told { kByAnswer = 1, kByEvent = 2, kBothWays = kByAnswer | kByEvent };

// One row of the table below: a command, what it is called with, and the code it must fail with.
// Arguments may stop early, and the command then runs with the rest left out.
struct Failure {
    Cmd command;
    Values arguments;  // after the area
    ResultCode code;
    // A set of bits, so `kBothWays` passes the tests for the answer and for the event alike.
    Told told;
};

// The area has an appointment, a user, a column, a style and a picture with this id, and nothing with the other.
constexpr int32_t kThere = 1;
constexpr int32_t kGone = 9;

// Has one failing call for each command that can report a failure this way. All rows run one after
// the other on the same area, so a row must fail without changing what later rows need. The export
// of calendar -1 and the user's time zone, for example, fail only while the area has no zone, so
// no earlier row may set one; the unknown zone Atlantis leaves it unset. The rows are returned by
// value, which lets the test add the area to their arguments.
std::vector<Failure> Failures() {
    using enum Cmd;
    using enum ResultCode;
    constexpr int32_t kTitle = ToNumber(ApptText::Title);
    // clang-format off
    return {
        {SetDayWindow,           {Time(9), Time(8)},                          BadRange,             kBothWays},
        {GotoDate,               {March(31)},                                 DateOutsideRange,     kByAnswer},
        {ScrollToUser,           {kGone},                                     NoSuchUser,           kByAnswer},
        {SetColor,               {ToNumber(ColorSlot::Main), kGone},          NoSuchAppointment,    kByEvent},
        {GetColor,               {ToNumber(ColorSlot::UserName), kGone},      NoSuchUser,           kByEvent},
        {SetKeyedColor,          {ToNumber(ColorSlot::CellText), kGone},      NoSuchColumn,         kByEvent},
        {GetKeyedColor,          {ToNumber(ColorSlot::CellText), kThere},     NoSuchCell,           kByEvent},
        {SetColorWithOpacity,    {ToNumber(ColorSlot::DayFill), kGone},       NoSuchMarkedDay,      kByEvent},
        {GetColorWithOpacity,    {ToNumber(ColorSlot::HighlightText), kGone}, NoSuchTimeHighlight,  kByEvent},
        {AddAppointment,         {kThere},                                    DuplicateAppointment, kBothWays},
        {RemoveAppointment,      {kGone},                                     NoSuchAppointment,    kBothWays},
        {GetAppointmentProperty, {kGone},                                     NoSuchAppointment,    kBothWays},
        {SetAppointmentProperty, {kThere, ToNumber(ApptProperty::Group)},     NoSuchGroup,          kBothWays},
        {SetStyledText,          {kTitle, kGone},                             NoSuchAppointment,    kByEvent},
        {ClearStyledText,        {kTitle, kGone},                             NoSuchAppointment,    kByEvent},
        {CountStyledRuns,        {kTitle, kGone},                             NoSuchAppointment,    kByEvent},
        {AddStyledRun,           {kTitle, kGone, 0},                          BadRange,             kByEvent},
        {GetOccurrenceDates,     {kGone},                                     NoSuchAppointment,    kByEvent},
        {AddGroup,               {Longs{kThere, kGone}},                      NoSuchAppointment,    kByEvent},
        {RemoveGroup,            {kGone},                                     NoSuchGroup,          kByEvent},
        {SetGroupOption,         {kGone},                                     NoSuchGroup,          kByEvent},
        {AddLink,                {1, kThere, kThere, 0},                      BadLinkType,          kBothWays},
        {RemoveLink,             {kGone},                                     NoSuchLink,           kByAnswer},
        {SetLinkType,            {kGone, 1},                                  NoSuchLink,           kBothWays},
        {GetLinkType,            {kGone},                                     NoSuchLink,           kByEvent},
        {SetSelectedLink,        {kGone},                                     NoSuchLink,           kBothWays},
        {AddCalendar,            {kDefaultCalendarId},                        BadCalendar,          kBothWays},
        {RemoveCalendar,         {kDefaultCalendarId},                        BadCalendar,          kBothWays},
        {SetCalendarOption,      {kGone},                                     BadCalendar,          kByEvent},
        {GetCalendarOption,      {kGone},                                     BadCalendar,          kByEvent},
        {GetAppointmentIds,      {kGone},                                     BadCalendar,          kByEvent},
        {ImportICalendar,        {Blob{}, kGone},                             BadCalendar,          kBothWays},
        {ExportICalendar,        {kDefaultCalendarId},                        ICalAreaZoneNotSet,   kBothWays},
        {ExportICalendarText,    {kGone},                                     BadCalendar,          kBothWays},
        {SetTimeZone,            {Text(u"Atlantis")},                         NoSuchTimeZone,       kBothWays},
        {SetUserTimeZone,        {kThere, Text(u"UTC")},                      AreaZoneNotSet,       kByEvent},
        {GetUserTimeZone,        {kGone},                                     NoSuchUser,           kByEvent},
        {GetUserTimeOffset,      {kGone},                                     NoSuchUser,           kByEvent},
        {AddUser,                {kThere},                                    DuplicateUser,        kBothWays},
        {RemoveUser,             {kGone},                                     NoSuchUser,           kBothWays},
        {SetUserProperty,        {kThere, ToNumber(UserProperty::Picture)},   NoSuchPicture,        kBothWays},
        {GetUserProperty,        {kGone},                                     NoSuchUser,           kBothWays},
        {SetUserPicture,         {kThere, kGone},                             NoSuchPicture,        kByEvent},
        {SetUserRowHeight,       {kGone},                                     NoSuchUser,           kByEvent},
        {GetUserRowHeight,       {kGone},                                     NoSuchUser,           kByEvent},
        {AddColumn,              {kThere},                                    DuplicateColumn,      kBothWays},
        {RemoveColumn,           {kFirstColumnId},                            FirstColumnStays,     kBothWays},
        {SetColumnProperty,      {0},                                         NoSuchColumn,         kBothWays},
        {GetColumnProperty,      {kGone},                                     NoSuchColumn,         kBothWays},
        {SetColumnCell,          {0},                                         NoSuchColumn,         kBothWays},
        {GetColumnCell,          {kGone},                                     NoSuchColumn,         kBothWays},
        {SetColumnCells,         {kThere, Longs{}, Texts{}},                  ArraySizesDiffer,     kBothWays},
        {GetColumnCells,         {kFirstColumnId},                            NoSuchColumn,         kBothWays},
        {ClearColumnCells,       {0},                                         NoSuchColumn,         kBothWays},
        {SetColumnCellPicture,   {kGone, 1, kGone},                           NoSuchPicture,        kBothWays},
        {SetColumnCellIcon,      {kFirstColumnId, 1, kThere},                 NoSuchColumn,         kBothWays},
        {AddStyle,               {kThere},                                    DuplicateStyle,       kByAnswer},
        {ModifyStyle,            {kGone},                                     NoSuchStyle,          kBothWays},
        {RemoveStyle,            {kGone},                                     NoSuchStyle,          kByAnswer},
        {AssignStyle,            {kGone},                                     NoSuchStyle,          kBothWays},
        {AssignKeyedStyle,       {0, ToNumber(TextElement::OneCell), kGone},  NoSuchColumn,         kBothWays},
        {AddPicture,             {kThere},                                    DuplicatePicture,     kBothWays},
        {AddPictureFromFile,     {0},                                         BadId,                kBothWays},
        {RemovePicture,          {kPictureCheck},                             NoSuchPicture,        kBothWays},
        {ExportPicture,          {0},                                         ExportFailed,         kByEvent},
        {RemoveMarkedDay,        {March(1)},                                  NoSuchMarkedDay,      kByEvent},
        {SetTimeHighlights,      {Longs{1}},                                  ArraySizesDiffer,     kByEvent},
        {GetTimeHighlightIds,    {kGone},                                     NoSuchUser,           kByEvent},
        {SetTimeHighlightText,   {kGone},                                     NoSuchTimeHighlight,  kByEvent},
        {GetTimeHighlightText,   {kGone},                                     NoSuchTimeHighlight,  kByEvent},
        {SetExcludedPeriods,     {Dates{March(1)}},                           ArraySizesDiffer,     kByEvent},
    };
    // clang-format on
}

// The command table lists codes as numbers with blanks between them. The blank added at the end
// lets the last code be found in the same way as the others: in "3 7", code 7 is searched as "7 ".
bool ListsCode(const CommandInfo& command, ResultCode code) {
    const std::string codes = std::string(command.resultCodes) + " ";
    return codes.find(std::to_string(ToNumber(code)) + " ") != codes.npos;
}

TEST_F(Frame, EachCommandTellsOfAFailureInItsOwnWay) {
    // Everything the rows expect under `kThere` is created here, with one appointment, user,
    // style, picture and column of the same id. Without them, rows about duplicates would succeed
    // and rows such as the missing group of an existing appointment would fail with another code.
    AddAllDay(kThere, March(10), March(10));
    for (const Cmd add : {Cmd::AddUser, Cmd::AddStyle, Cmd::AddPicture}) Call(add, kThere);
    Call(Cmd::AddColumn, kThere, 40);

    for (auto& [selector, values, code, told] : Failures()) {
        const CommandInfo& command = *CommandFind(selector);
        SCOPED_TRACE(command.name);
        // Rows hold only what follows the area, since the area's id is known only while the test
        // runs.
        values.insert(values.begin(), area);
        const host::Value answer = host.Invoke(selector, values).value;
        // A command that does not tell by its answer must give the same empty answer as without an
        // area. This works because no row told only by event belongs to a command in
        // `kAnswerNoSuchArea`; such a row would be compared with NoSuchArea.
        EXPECT_EQ(answer, told & kByAnswer ? ToNumber(code) : AnswerWithoutArea(command));
        // Exactly one event is expected, or none at all for a failure told by the answer alone.
        // Taking the failures also empties the list, so each row starts without those of the row
        // before.
        EXPECT_EQ(TakeFailures(), told & kByEvent ? std::vector{code} : std::vector<ResultCode>{});
        // The code must also be listed for the command in the command table, so a command that
        // gains a new failure needs its entry there extended.
        EXPECT_TRUE(ListsCode(command, code));
    }
}

}  // namespace
}  // namespace velto::test
