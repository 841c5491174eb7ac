// What the user and the host's form do to an area.
#pragma once

#include "fuzz/commands/choices.h"
#include "fuzz/commands/stage.h"

namespace velto::fuzz {

void SendHostEvent(Stage& stage, Choices& choices);
void Hover(Stage& stage, Choices& choices);
void Click(Stage& stage, Choices& choices);
void Drag(Stage& stage, Choices& choices);
void UseScrollBar(Stage& stage, Choices& choices);
void Resize(Stage& stage, Choices& choices);

}  // namespace velto::fuzz
