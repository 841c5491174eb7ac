// Making and freeing calendar areas.
#pragma once

#include "commands/handler.h"

namespace velto {

// For the host's create event. Both ways of making an area answer its id, and 0 while the plug-in does not run.
int32_t AreaCreateOnForm(const HostParams& call);
int32_t CmdCreateOffscreenArea(int32_t width, int32_t height);

// The area leaves the registry at once; its record is released when the outermost call returns.
void AreaFree(CalendarArea& area);

// Before the registry is cleared.
void AreaDestroyAll();

// Lets go of the pictures that new areas copy; the next area made reads them again.
void AreaReleaseBuiltInPictures();

}  // namespace velto
