// The system's graphics objects, which exist once in the process. Whatever cannot be made stays missing,
// and what needs it then does nothing.
#pragma once

namespace velto {

// Replaces any earlier objects.
void GraphicsInit();
// Contexts, fonts and pictures that still exist stay safe to use. The lines kept of long texts go too.
void GraphicsRelease();

bool GraphicsIsHardware();

}  // namespace velto
