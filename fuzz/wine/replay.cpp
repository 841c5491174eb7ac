// Replays inputs of the command fuzzer through the bundle that ships, where the system draws, measures and encodes.
//
// The fuzzer itself runs headless, where no text is laid out by the system and no surface has a size limit, so what
// only Direct2D and DirectWrite do wrong is found here: `./dev fuzz` runs this under Wine beside the fuzzer.
//
//     velto_replay BUNDLE LIST PROGRESS KEPT
//
// LIST names one input file a line. Before each input its bytes are written to KEPT and then its name is added to
// PROGRESS, so that when the host ends part way the last name there is the input that ended it, and KEPT holds it even
// when the fuzzer has meanwhile reduced it away from its corpus. A fault of the system is reported on the standard
// error and ends the host at once, as an input that runs on for too long does, with another status; the caller replays
// the rest in a new host. The plug-in's records lie in the bundle, out of the interpreter's reach, so dense series are
// not shortened as they are headless, and an input that draws a great many occurrences can run on for minutes under
// Wine.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "fuzz/commands/stage.h"
#include "fuzz/support/target.h"
#include "host/windows/bundle.h"
#include "host/windows/surface.h"
#include "tests/headless/machine.h"

namespace velto {

namespace test {

host::EntryPoint gEntry = nullptr;

host::EntryPoint PrepareEntryPoint() {
    return gEntry;
}

}  // namespace test

}  // namespace velto

// The interpreter sets the pointer and the clock of the headless machine, which the bundle never reads, and finds
// none of its scroll bars to click.
void headless::ClickScrollBar(velto::WindowHandle, velto::ScrollRequest, int32_t) {}

namespace {

// As a form on a screen of the size that the tests use, and a letter page at 100 dpi.
constexpr int kScreenWidth = 1400, kScreenHeight = 1000;
constexpr int kPageWidth = 850, kPageHeight = 1100;

// Headless an input takes at most about a second of work.
constexpr DWORD kLongestInputMilliseconds = 60'000;
constexpr UINT kExitFault = 3, kExitHang = 4;

LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault) {
    std::fprintf(stderr, "fault 0x%08lX at %p\n", fault->ExceptionRecord->ExceptionCode,
                 fault->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kExitFault);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Ends the host when an input has run for too long.
struct Watchdog {
    HANDLE started = CreateEventW(nullptr, FALSE, FALSE, nullptr);

    void Guard() {
        std::thread([this] {
            while (true) {
                WaitForSingleObject(started, INFINITE);
                while (WaitForSingleObject(started, kLongestInputMilliseconds) == WAIT_OBJECT_0) {
                }
                std::fputs("the input runs on for more than a minute\n", stderr);
                std::fflush(stderr);
                TerminateProcess(GetCurrentProcess(), kExitHang);
            }
        }).detach();
    }
    void Start() { SetEvent(started); }
};

std::string ReadInput(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Written whole before the input runs, so that it survives the host.
void KeepInput(const char* path, const std::string& input) {
    std::ofstream kept(path, std::ios::binary | std::ios::trunc);
    kept << input;
    kept.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: velto_replay BUNDLE LIST PROGRESS KEPT\n", stderr);
        return 2;
    }
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(ReportFault);
    velto::test::gEntry = host::LoadBundle(argv[1]);
    if (!velto::test::gEntry) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 2;
    }

    const HWND window = CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW, 0, 0, kScreenWidth, kScreenHeight,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const host::Surface screen(kScreenWidth, kScreenHeight);
    const host::Surface page(kPageWidth, kPageHeight);
    velto::fuzz::StageSurfaces() = {window, screen.context(), page.context(), true};

    const velto::fuzz::Target& target = *velto::fuzz::Targets().front();
    Watchdog watchdog;
    watchdog.Guard();
    std::ifstream list(argv[2]);
    std::ofstream progress(argv[3], std::ios::app | std::ios::binary);
    for (std::string name; std::getline(list, name);) {
        if (name.empty()) continue;
        const std::string input = ReadInput(name);
        KeepInput(argv[4], input);
        progress << name << std::endl;
        watchdog.Start();
        target.run(input);
    }
    DestroyWindow(window);
    return 0;
}
