// The operations of a script, and the host's calls back into scripts.
#include "fuzz/commands/operations.h"

#include "fuzz/commands/checks.h"
#include "fuzz/commands/scene.h"
#include "fuzz/commands/texts.h"
#include "fuzz/commands/user_input.h"
#include "fuzz/commands/values.h"
#include "fuzz/support/target.h"
#include "render/image.h"
#include "tests/headless/machine.h"

namespace velto::fuzz {
namespace {

// Scripts that the host starts (turns, redraws, and the callback method on events of the user's or the host's own) nest
// no deeper than this.
constexpr int32_t kDeepestScript = 3;

// The callback method runs commands that make the plug-in send events, on which the method runs commands again: these
// nest as deep as they go. A round that comes back to the same command would run until the host's stack is used up, so
// the plug-in has to end it; one longer than this counts as one that it does not end.
constexpr size_t kLongestChain = 32;
static_assert(kPiecesPerInput > kLongestChain + 1, "an input can set a reaction and run a round longer than that");

// Draws, or exports, that follow each other with no other operation between find little beyond the first few, so the
// others are left out.
constexpr int32_t kMostRepeats = 2;

static_assert(kLastSelector <= UINT8_MAX, "a selector is one byte of an input");

host::Value ChooseArgument(Stage& stage, Choices& choices, const CommandParam& param) {
    if (param.kind == ParamKind::Area) return stage.area;
    if (param.kind == ParamKind::Picker) return stage.picker;
    return ChooseValue(choices, param);
}

// Runs one of a script's commands, inside which the callback method may run a script of its own.
template <class Run>
auto AsCommand(Stage& stage, Run run) {
    const bool outer = std::exchange(stage.inCommand, true);
    auto result = run();
    stage.inCommand = outer;
    return result;
}

void Invoke(Stage& stage, Choices& choices, Cmd selector) {
    const CommandInfo* command = CommandFind(selector);
    if (!command || command->answer == Answer::AreaEvents) return;
    std::vector<host::Value> values;
    for (const CommandParam& param : CommandParseParams(command->parameters)) {
        values.push_back(ChooseArgument(stage, choices, param));
    }
    const host::Result result = AsCommand(stage, [&] { return stage.host.Invoke(selector, values); });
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

// The host may draw an area at any time, as when its window is uncovered. The date picker shows nothing but its own
// state, so it is drawn only when it asks to be.
void Draw(Stage& stage, Choices&) {
    stage.host.Send(stage.area, host::EventCode::Draw);
    if (stage.host.WantsRedraw(stage.picker)) stage.host.Send(stage.picker, host::EventCode::Draw);
}

void Export(Stage& stage, Choices&) {
    AsCommand(stage, [&] { return stage.host.Call(Cmd::ExportPicture, stage.area, ImageKind::Svg); });
    if (StageSurfaces().bitmaps) {
        AsCommand(stage, [&] { return stage.host.Call(Cmd::ExportPicture, stage.area, ImageKind::Png); });
    }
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

// Those that build a scene anew take about as long as a draw.
bool BuildsScene(void (*operation)(Stage&, Choices&)) {
    return operation == Populate || operation == CreateCalendar || operation == Restart;
}

void RunOperations(Stage& stage, std::string_view script) {
    Choices choices{script};
    while (!choices.rest.empty()) {
        const auto operation = choices.OneOf(kOperations);
        const bool draws = operation == Draw || operation == Export;
        stage.repeats = operation == stage.last ? stage.repeats + 1 : 0;
        stage.last = operation;
        if (draws && stage.repeats >= kMostRepeats) continue;
        if (!BudgetTake(stage.budget, draws || BuildsScene(operation) ? kPiecesPerDraw : 1)) return;
        operation(stage, choices);
        AfterOperation(stage);
    }
}

void RequireChainEnds(const std::vector<int32_t>& chain) {
    if (chain.size() <= kLongestChain) return;
    std::string events;
    for (const int32_t event : chain) events += ' ' + std::to_string(event);
    Require(false, "the plug-in ends a round of events that the callback method's own commands cause:" + events);
}

// Inside a script's command the method's script nests without bound, as the plug-in's events lead it.
host::Value React(Stage& stage, const host::MethodCall& call) {
    const Reaction reaction = stage.reactions[stage.reactions.contains(call.event) ? call.event : 0];
    if (!std::exchange(stage.inCommand, false)) {
        const std::vector<int32_t> outerChain = std::exchange(stage.chain, {call.event});
        RunScript(stage, reaction.script);
        stage.chain = outerChain;
        return reaction.answer;
    }
    stage.chain.push_back(call.event);
    RequireChainEnds(stage.chain);
    ++stage.depth;
    ++stage.commandDepth;
    RunOperations(stage, reaction.script);
    --stage.commandDepth;
    --stage.depth;
    stage.chain.pop_back();
    stage.inCommand = true;
    return reaction.answer;
}

void Redraw(Stage& stage, int32_t area) {
    if (!BudgetTake(stage.budget, kPiecesPerDraw)) return;
    const bool inCommand = std::exchange(stage.inCommand, false);
    stage.host.Send(area, host::EventCode::Draw);
    RunScript(stage, stage.redrawScript);
    stage.inCommand = inCommand;
}

}  // namespace

Surfaces& StageSurfaces() {
    static char headlessSurface;
    static Surfaces surfaces{&headlessSurface, &headlessSurface, &headlessSurface};
    return surfaces;
}

void StagePrepare(Stage& stage) {
    stage.host.DefineMethod(kMethodName, [&stage](const host::MethodCall& call) { return React(stage, call); });
    stage.host.xml.discard = true;  // building the tree would take most of the time, and is not the plug-in's work
    stage.host.printerContext = StageSurfaces().printer;
    stage.host.onRedraw = [&stage](int32_t area) { Redraw(stage, area); };
}

// Counts as a script, so that the callback method's scripts count as nested in it.
void DrawWhatChanged(Stage& stage) {
    ++stage.depth;
    for (const int32_t area : {stage.area, stage.picker}) {
        if (stage.host.WantsRedraw(area)) stage.host.Send(area, host::EventCode::Draw);
    }
    --stage.depth;
}

void RunScript(Stage& stage, std::string_view script) {
    if (stage.depth - stage.commandDepth == kDeepestScript) return;
    const bool inCommand = std::exchange(stage.inCommand, false);
    ++stage.depth;
    RunOperations(stage, script);
    --stage.depth;
    stage.inCommand = inCommand;
}

}  // namespace velto::fuzz
