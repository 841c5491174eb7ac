// The clock, identifiers, pointer and processes of the headless build.
#include "tests/headless/machine.h"

#include <cstring>

#include "platform/guid.h"
#include "platform/metrics.h"
#include "platform/processes.h"

namespace velto {

using headless::machine;

// The local time, the UTC seconds and the ticks are separate fields: setting one doesn't move the
// others.
LocalClockTime ClockLocalTime() {
    return machine.localTime;
}

int64_t ClockUtcSeconds() {
    return machine.utcSeconds;
}

uint32_t ClockTicks() {
    return machine.ticks;
}

void ClockSleep(uint32_t milliseconds) {
    // Sleeping returns at once and only advances the ticks, so waits cost a test no time.
    machine.ticks += milliseconds;
}

GuidBytes GuidCreate() {
    // The counter is not part of the machine, so identifiers stay distinct even after that is
    // reset. It fills the first 8 bytes and the rest stay zero.
    static uint64_t serial = 0;
    GuidBytes bytes{};
    ++serial;
    std::memcpy(bytes.data(), &serial, sizeof serial);
    return bytes;
}

int32_t SystemScrollBarThickness() {
    return 17;
}

WindowHandle WindowInForeground() {
    return nullptr;
}

PixelPoint WindowPointFromScreen(WindowHandle, PixelPoint screen) {
    return screen;
}

PixelPoint PointerScreenPosition() {
    return machine.pointer;
}

bool PointerButtonIsDown() {
    return machine.buttonDown;
}

int32_t PointerDoubleClickMilliseconds() {
    return 500;
}

bool KeyControlIsDown() {
    return machine.controlDown;
}

bool KeyShiftIsDown() {
    return machine.shiftDown;
}

uint32_t ProcessCurrentId() {
    return 0xBEEF;
}

uint32_t ProcessForegroundId() {
    // No process has this number in the list below, so the plug-in's own is never in the
    // foreground.
    return 0;
}

std::vector<uint32_t> ProcessListIds() {
    return {4, ProcessCurrentId()};
}

std::u16string ProcessGetImageName(uint32_t processId) {
    // Any other process, such as number 4 of the list, has an empty name.
    return processId == ProcessCurrentId() ? u"\\Device\\Headless\\host.exe" : u"";
}

std::vector<TopLevelWindow> WindowListTopLevel() {
    return {{ProcessCurrentId(), -2, u"Form"}};
}

void TrayShowBalloon(std::u16string_view text) {
    machine.balloons.emplace_back(text);
    machine.hasTrayIcon = true;
}

void TrayRemoveIcon() {
    // The texts of earlier balloons are kept, so they can still be checked once the icon is gone.
    machine.hasTrayIcon = false;
}

}  // namespace velto
