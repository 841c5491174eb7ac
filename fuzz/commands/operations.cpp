// The operations of a script, and the host's calls back into scripts.
#include "fuzz/commands/operations.h"

#include "fuzz/commands/checks.h"
#include "fuzz/commands/scene.h"
#include "fuzz/commands/texts.h"
#include "fuzz/commands/user_input.h"
#include "fuzz/commands/values.h"
#include "render/image.h"
#include "tests/headless/machine.h"

namespace velto::fuzz {
namespace {

constexpr int32_t kDeepestScript = 3;

static_assert(kLastSelector <= UINT8_MAX, "a selector is one byte of an input");

host::Value ChooseArgument(Stage& stage, Choices& choices, const CommandParam& param) {
    if (param.kind == ParamKind::Area) return stage.area;
    if (param.kind == ParamKind::Picker) return stage.picker;
    return ChooseValue(choices, param);
}

void Invoke(Stage& stage, Choices& choices, Cmd selector) {
    const CommandInfo* command = CommandFind(selector);
    if (!command || command->answer == Answer::AreaEvents) return;
    std::vector<host::Value> values;
    for (const CommandParam& param : CommandParseParams(command->parameters)) {
        values.push_back(ChooseArgument(stage, choices, param));
    }
    const host::Result result = stage.host.Invoke(selector, values);
    if (selector == Cmd::CreateOffscreenArea) stage.area = result;
}

void AnyCommand(Stage& stage, Choices& choices) {
    Invoke(stage, choices, Cmd{choices.Byte()});
}

template <Cmd kSelector>
void Command(Stage& stage, Choices& choices) {
    Invoke(stage, choices, kSelector);
}

// What pulls the ground from under a drag or a pass, when the host is called back.
void Disrupt(Stage& stage, Choices& choices) {
    // clang-format off
    constexpr Cmd kDisruptive[] = {
        Cmd::Reload, Cmd::RemoveAppointment, Cmd::ClearCalendar, Cmd::ClearUsers, Cmd::RemoveUser, Cmd::RemoveColumn,
        Cmd::RemoveLink, Cmd::RemoveGroup, Cmd::SetView, Cmd::SetDisplayedDate, Cmd::SetDayCount, Cmd::FreeArea,
        Cmd::SetRecurrenceFrequency, Cmd::SelectAppointments, Cmd::RescheduleByLinks, Cmd::AddUser, Cmd::AddColumn};
    // clang-format on
    Invoke(stage, choices, choices.OneOf(kDisruptive));
}

void Draw(Stage& stage, Choices&) {
    stage.host.Send(stage.area, host::EventCode::Draw);
    stage.host.Send(stage.picker, host::EventCode::Draw);
}

void Export(Stage& stage, Choices&) {
    stage.host.Call(Cmd::ExportPicture, stage.area, ImageKind::Svg);
}

void SwitchArea(Stage& stage, Choices& choices) {
    int32_t& id = choices.Flag() ? stage.picker : stage.area;
    id = ChooseLong(choices, "id");
}

void Restart(Stage& stage, Choices& choices) {
    stage.host.Shutdown();
    if (choices.Flag()) return;
    stage.host.Start();
    CreateCalendar(stage, choices);
}

void ChangeMachine(Stage& stage, Choices& choices) {
    stage.host.tipsEnabled = choices.Flag();
    stage.host.pointerVariables = choices.Flag();
    headless::machine.ticks = ChooseLong(choices);
    headless::machine.localTime.seconds = choices.Below(kHoursPerDay) * kSecondsPerHour;
}

// These three take the rest of the script for later.

void SetReaction(Stage& stage, Choices& choices) {
    Reaction& reaction = stage.reactions[ChooseLong(choices, "event")];
    const host::Value answers[] = {0, 1, -1, ChooseLong(choices, "key"), 1e300, u"text", host::Undefined{}};
    reaction.answer = choices.OneOf(answers);
    reaction.script = std::exchange(choices.rest, {});
}

void SetTurnScript(Stage& stage, Choices& choices) {
    stage.turnScript = std::exchange(choices.rest, {});
}

void SetRedrawScript(Stage& stage, Choices& choices) {
    stage.redrawScript = std::exchange(choices.rest, {});
}

// Kept inputs name an operation by its place here, so a new one replaces an AnyCommand at the end.
// clang-format off
constexpr void (*kOperations[])(Stage&, Choices&) = {
    Draw, AnyCommand, Export, Drag, Click, Hover, SendHostEvent, UseScrollBar,
    Resize, SetReaction, SetTurnScript, SetRedrawScript, CreateCalendar, CreatePicker, Populate, SwitchArea,
    Restart, ChangeMachine, Drag, Drag, Command<Cmd::SetOption>, Command<Cmd::SetOption>,
    Command<Cmd::SetAppointmentProperty>, Command<Cmd::AddAppointment>, Disrupt,
    AnyCommand, AnyCommand, AnyCommand, AnyCommand, AnyCommand, AnyCommand, AnyCommand};
// clang-format on

void AfterOperation(const Stage& stage) {
    for (const AreaEntry& entry : RegistryEntries()) {
        CalendarArea* area = AreaFindById<CalendarArea>(entry.id);
        if (!area) continue;
        if (stage.depth == 1) RequireSoundArea(*area);
        ShortenDenseSeries(*area);
    }
}

host::Value React(Stage& stage, const host::MethodCall& call) {
    const Reaction reaction = stage.reactions[stage.reactions.contains(call.event) ? call.event : 0];
    RunScript(stage, reaction.script);
    return reaction.answer;
}

void Redraw(Stage& stage, int32_t area) {
    if (!BudgetTake(stage.budget)) return;
    stage.host.Send(area, host::EventCode::Draw);
    RunScript(stage, stage.redrawScript);
}

}  // namespace

void StagePrepare(Stage& stage) {
    stage.host.DefineMethod(kMethodName, [&stage](const host::MethodCall& call) { return React(stage, call); });
    stage.host.xml.discard = true;  // building the tree would take most of the time, and is not the plug-in's work
    stage.host.printerContext = &stage;
    stage.host.onRedraw = [&stage](int32_t area) { Redraw(stage, area); };
}

void RunScript(Stage& stage, std::string_view script) {
    if (stage.depth == kDeepestScript) return;
    ++stage.depth;
    Choices choices{script};
    while (!choices.rest.empty() && BudgetTake(stage.budget)) {
        choices.OneOf(kOperations)(stage, choices);
        AfterOperation(stage);
    }
    --stage.depth;
}

}  // namespace velto::fuzz
