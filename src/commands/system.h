// Commands about the machine's processes and windows. Process ids travel as eight hexadecimal digits.
#pragma once

#include "commands/handler.h"

namespace velto {

UString CmdGetProcessId();
UString CmdGetForegroundProcessId();
void CmdGetProcessIds(HostVariable& ids);
UString CmdGetProcessImageName(const UString& id);
void CmdIgnoreProcessId(const UString& id);
void CmdGetWindowList(HostVariable& processIds, HostVariable& handles, HostVariable& titles);
void CmdShowTrayNotification(const UString& text);

}  // namespace velto
