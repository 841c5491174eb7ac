// Host events and gestures.
#include "fuzz/commands/user_input.h"

#include "fuzz/commands/aim.h"
#include "fuzz/commands/operations.h"
#include "fuzz/commands/values.h"
#include "tests/headless/machine.h"
#include "tests/support/gesture.h"

namespace velto::fuzz {
namespace {

using headless::machine;
using host::EventCode;

// clang-format off
constexpr EventCode kEvents[] = {
    EventCode::Draw, EventCode::Wheel, EventCode::Key, EventCode::Drop, EventCode::PageChange, EventCode::Visibility,
    EventCode::Print, EventCode::DesignDraw, EventCode::UpdateQuery, EventCode::HeightQuery, EventCode::DropQuery,
    EventCode::FocusQuery, EventCode::FocusGained, EventCode::FocusLost, EventCode::EditUndo, EventCode::EditCut,
    EventCode::EditCopy, EventCode::EditPaste, EventCode::EditClear, EventCode::EditSelectAll, EventCode::EditRedo,
    EventCode::MouseDown, EventCode::MouseUp, EventCode::Cursor, EventCode::NewRect, EventCode::Destroy, EventCode{-1}};
// clang-format on

constexpr int32_t kDeleteKey = 149;

// The low bits of one byte say how the user acts.
enum Manner : uint8_t { kControl = 1, kShift = 2, kQuickly = 4, kOnPicker = 48 };

// One user action and the area it goes to, which have to stay together because the points are
// chosen for that area.
struct Hand {
    int32_t area;
    test::Gesture gesture;
};

Hand ChooseHand(Stage& stage, Choices& choices) {
    const uint8_t manner = choices.Byte();
    // Asks for all of the given bits. The picker has two, so a quarter of the byte values go to
    // it, and a byte with one of them set still goes to the calendar area.
    const auto has = [manner](Manner bits) { return (manner & bits) == bits; };
    const int32_t area = has(kOnPicker) ? stage.picker : stage.area;
    const test::Gesture gesture{.press = ChoosePoint(stage, choices, area),
                                .control = has(kControl),
                                .shift = has(kShift),
                                .followsAtOnce = has(kQuickly)};
    return {area, gesture};
}

// Whenever the gesture calls back, the turn script runs first and the budget is asked afterwards.
// Once that is used up the button counts as released, whatever is left of the path.
void Play(Stage& stage, const Hand& hand) {
    test::PlayGesture(stage.host, hand.area, hand.gesture, [&] {
        RunScript(stage, stage.turnScript);
        if (!BudgetTake(stage.budget)) machine.buttonDown = false;
    });
}

// Takes the place from the machine's pointer, so the caller has to set that first, as
// SendHostEvent does.
host::Drop ChooseDrop(Choices& choices) {
    return {static_cast<int16_t>(machine.pointer.x), static_cast<int16_t>(machine.pointer.y),
            std::string(choices.Byte(), 'v'), ChooseLong(choices)};
}

}  // namespace

void SendHostEvent(Stage& stage, Choices& choices) {
    host::Event event{choices.OneOf(kEvents)};
    const Hand hand = ChooseHand(stage, choices);
    // The pointer and the modifier keys are state of the machine rather than fields of the event,
    // so they have to be in place before it is sent. They keep these values afterwards.
    machine.pointer = hand.gesture.press;
    machine.controlDown = hand.gesture.control;
    machine.shiftDown = hand.gesture.shift;
    // One number serves as key, wheel steps and page, which keeps an event to a few bytes.
    const int32_t number = ChooseLong(choices);
    const bool flag = choices.Flag();
    event.key = flag ? number : kDeleteKey;
    // The complement turns the wheel the other way, 3 becoming -4. Unlike a minus sign it cannot
    // overflow for the smallest number.
    event.wheelSteps = static_cast<int16_t>(choices.Flag() ? number : ~number);
    event.page = static_cast<int16_t>(number);
    event.horizontal = event.visible = event.withoutData = flag;
    // Drawn for this event alone, so that the others do not use up bytes on it.
    if (event.code == EventCode::Drop) event.drop = ChooseDrop(choices);
    stage.host.Send(hand.area, event);
}

// Uses the place and the control key; the rest of the chosen gesture has no effect.
void Hover(Stage& stage, Choices& choices) {
    const Hand hand = ChooseHand(stage, choices);
    machine.controlDown = hand.gesture.control;
    test::PlayHover(stage.host, hand.area, hand.gesture.press);
}

void Click(Stage& stage, Choices& choices) {
    Hand hand = ChooseHand(stage, choices);
    Play(stage, hand);
    // Makes the second click follow the first without a pause at the same place, even if the first
    // did not follow at once itself.
    hand.gesture.followsAtOnce = true;
    if (choices.Flag()) Play(stage, hand);
}

// Where the choices run out the pointer rests, which is what scrolls an area.
void Drag(Stage& stage, Choices& choices) {
    constexpr int32_t kTurns[] = {2, 3, 1, 4, 6, 20};
    Hand hand = ChooseHand(stage, choices);
    std::vector<PixelPoint>& path = hand.gesture.path;
    for (int32_t left = choices.OneOf(kTurns); left > 0; --left) {
        // The first point is chosen even when no bytes are left, as there is none yet to repeat.
        path.push_back(choices.rest.empty() && !path.empty() ? path.back() : ChoosePoint(stage, choices, hand.area));
    }
    Play(stage, hand);
}

void UseScrollBar(Stage&, Choices& choices) {
    // Returns before it draws a choice, and the lookup below needs at least one bar to pick from.
    if (machine.scrollBars.empty() || !machine.scrollListener) return;
    const auto bar = std::next(machine.scrollBars.begin(), choices.Below(std::ssize(machine.scrollBars)))->first;
    // One more than the last request, since Below leaves out its limit.
    const auto request = static_cast<ScrollRequest>(choices.Below(static_cast<int32_t>(ScrollRequest::Other) + 1));
    // Keeps the low 16 bits of the position, so -1 becomes 65535.
    headless::ClickScrollBar(bar, request, static_cast<uint16_t>(ChooseLong(choices)));
}

void Resize(Stage& stage, Choices& choices) {
    const int32_t area = choices.Flag() ? stage.picker : stage.area;
    stage.host.Resize(area, ChooseRect(choices));
}

}  // namespace velto::fuzz
