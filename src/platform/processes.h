// The machine's processes and top-level windows, and the notification area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velto {

struct TopLevelWindow {
    uint32_t processId = 0;
    int32_t handle = 0;  // the low 32 bits, which are all that Windows uses
    std::u16string title;
};

uint32_t ProcessCurrentId();

// 0 when no window is in the foreground.
uint32_t ProcessForegroundId();

// The first 10,000 running processes, without the idle process.
std::vector<uint32_t> ProcessListIds();

// The image file in device form; empty when the process cannot be asked.
std::u16string ProcessGetImageName(uint32_t processId);

std::vector<TopLevelWindow> WindowListTopLevel();

// Shows a balloon, replacing the previous one. Its icon stays until TrayRemoveIcon.
void TrayShowBalloon(std::u16string_view text);
void TrayRemoveIcon();

}  // namespace velto
