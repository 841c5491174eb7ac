// Commands about the machine's processes and windows.
#include "commands/system.h"

#include "platform/processes.h"

namespace velto {
namespace {

constexpr int32_t kProcessIdDigits = 8;

UString ProcessIdText(uint32_t id) {
    UString text;
    UStringAppendHex(text, id, kProcessIdDigits);
    return text;
}

}  // namespace

UString CmdGetProcessId() {
    return ProcessIdText(ProcessCurrentId());
}

UString CmdGetForegroundProcessId() {
    return ProcessIdText(ProcessForegroundId());
}

void CmdGetProcessIds(HostVariable& ids) {
    UStringList texts;
    for (const uint32_t id : ProcessListIds()) ArrayAppend(texts, ProcessIdText(id));
    UStringListToParamOrEmpty(texts, ids);
}

UString CmdGetProcessImageName(const UString& id) {
    const std::optional<uint32_t> process = HexToInt(id);
    if (id.length() != kProcessIdDigits || !process) return {};
    return UString(ProcessGetImageName(*process));
}

void CmdIgnoreProcessId(const UString&) {}

void CmdGetWindowList(HostVariable& processIds, HostVariable& handles, HostVariable& titles) {
    UStringList processTexts, handleTexts, titleTexts;
    for (const TopLevelWindow& window : WindowListTopLevel()) {
        ArrayAppend(processTexts, ProcessIdText(window.processId));
        ArrayAppend(handleTexts, IntToText(window.handle));
        ArrayAppend(titleTexts, UString(window.title));
    }
    UStringListToParam(processTexts, processIds);
    UStringListToParam(handleTexts, handles);
    UStringListToParam(titleTexts, titles);
}

void CmdShowTrayNotification(const UString& text) {
    TrayShowBalloon(text);
}

}  // namespace velto
