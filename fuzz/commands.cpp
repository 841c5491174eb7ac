// Sequences of commands, draws, host events and gestures, with a host that runs more of them when it is called back.
//
// An input is cut at each byte 0xFF, so that a change to one piece leaves the meaning of the others alone. The first
// piece chooses the scene, and each of the others is a script. A scene that stops before the date picker's choices has
// none, as its drawing would take much of the time of every input. Nothing is drawn until a script asks for it: drawing
// every scene first took about a sixth of the time of each input.
#include "core/array.h"
#include "fuzz/commands/operations.h"
#include "fuzz/commands/scene.h"
#include "fuzz/support/target.h"
#include "tests/headless/machine.h"

namespace velto::fuzz {
namespace {

std::string_view TakePiece(Choices& input) {
    const std::string_view piece = input.Bytes(input.rest.find('\xFF'));
    input.Byte();
    return piece;
}

void Play(Choices input) {
    Stage stage;
    StagePrepare(stage);
    Choices scene{TakePiece(input)};
    CreateCalendar(stage, scene);
    Populate(stage, scene);
    if (!scene.rest.empty()) CreatePicker(stage, scene);
    while (!input.rest.empty()) RunScript(stage, TakePiece(input));
    DrawWhatChanged(stage);
    RequireCleanShutdown(stage.host);
}

void FuzzCommands(std::string_view input) {
    const ArrayCounters before = ArrayLiveCounters();
    Play({input});
    const ArrayCounters after = ArrayLiveCounters();
    Require(after.buffers == before.buffers && after.bytes == before.bytes, "every array is released");
    Require(headless::machine.scrollBars.empty(), "every scroll bar is destroyed");
}

const Target kTarget("commands", FuzzCommands);

}  // namespace
}  // namespace velto::fuzz
