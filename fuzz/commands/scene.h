// Making areas, and filling one so that every view and drag is a few bytes away.
#pragma once

#include "fuzz/commands/choices.h"
#include "fuzz/commands/stage.h"

namespace velto::fuzz {

// Each makes the new area the stage's own.
void CreateCalendar(Stage& stage, Choices& choices);
void CreatePicker(Stage& stage, Choices& choices);

// Chooses a view, some options and some sample data for the stage's calendar area, and draws it.
void Populate(Stage& stage, Choices& choices);

}  // namespace velto::fuzz
