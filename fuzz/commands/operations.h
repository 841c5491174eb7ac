// Running a script: operations one after the other, each a byte and then its choices.
#pragma once

#include "fuzz/commands/stage.h"

namespace velto::fuzz {

// Defines the callback method and the host's hooks, which run the scripts that operations leave for them.
void StagePrepare(Stage& stage);

// Does nothing when scripts already nest too deeply.
void RunScript(Stage& stage, std::string_view script);

// Draws those of the stage's two areas that ask the host to, as the host does when it has a moment.
void DrawWhatChanged(Stage& stage);

}  // namespace velto::fuzz
