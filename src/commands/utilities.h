// Commands that need no area: timestamps, colours, and what the plug-in knows about itself.
#pragma once

#include "commands/handler.h"

namespace velto {

int32_t CmdToTimestamp(CalDate date, int32_t time);
void CmdFromTimestamp(int32_t timestamp, CalDate& date, int32_t& time);
void CmdGetPaletteColor(int32_t index, int32_t& red, int32_t& green, int32_t& blue);
int32_t CmdPackColor(int32_t red, int32_t green, int32_t blue);
int32_t CmdGetVersion();
UString CmdGetResourcesFolder();
void CmdGetMemoryUse(int32_t& buffers, int32_t& bytes);
void CmdListAreaIds(HostVariable& ids);
bool CmdAreaExists(int32_t id);

}  // namespace velto
