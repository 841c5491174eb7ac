// The built bundle loads and answers, with the real system behind it.
#include <windows.h>

#include <filesystem>

#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

using Bundle = PluginTest;

TEST_F(Bundle, ConvertsColoursAndTimestamps) {
    int32_t red = 0, green = 0, blue = 0;
    host.Call(Cmd::GetPaletteColor, 16, &red, &green, &blue);
    EXPECT_EQ((Longs{red, green, blue}), (Longs{65535, 1, 24216}));
    host.Call(Cmd::GetPaletteColor, 256, &red, &green, &blue);
    EXPECT_EQ((Longs{red, green, blue}), (Longs{0, 0, 0}));
    EXPECT_EQ(host.Call(Cmd::PackColor, 65535, 32768, 256), 0xFF8001);
    EXPECT_EQ(host.Call(Cmd::GetVersion), 2048);

    EXPECT_EQ(host.Call(Cmd::ToTimestamp, Date{29, 2, 2020}, 0), 1582934400);
    Date date;
    int32_t time = 0;
    host.Call(Cmd::FromTimestamp, host.Call(Cmd::ToTimestamp, Date{31, 12, 2040}, Time(13, 7)), &date, &time);
    EXPECT_EQ(date, (Date{31, 12, 2040}));
    EXPECT_EQ(time, Time(13, 7));
}

TEST_F(Bundle, KnowsItsResourcesAndItsAreas) {
    const std::filesystem::path folder = host.Call(Cmd::GetResourcesFolder).text();
    EXPECT_TRUE(std::filesystem::exists(folder / "manifest.json"));

    Longs ids{5, 6};
    host.Call(Cmd::ListAreaIds, &ids);
    EXPECT_EQ(ids, Longs{});
    EXPECT_EQ(host.Call(Cmd::AreaExists, 1), 0);

    EXPECT_GT(LiveBuffers(), 0);
    host.Shutdown();
    EXPECT_EQ(LiveBuffers(), 0);
}

TEST_F(Bundle, DescribesProcessesAndWindows) {
    const HWND window = CreateWindowW(L"STATIC", L"Our form", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, 0);
    SetForegroundWindow(window);
    const Text self = host.Call(Cmd::GetProcessId).text();
    EXPECT_EQ(std::stoul(host::ToUtf8(self), nullptr, 16), GetCurrentProcessId());
    EXPECT_EQ(host.Call(Cmd::GetForegroundProcessId).text(), self);
    EXPECT_TRUE(host.Call(Cmd::GetProcessImageName, self).text().ends_with(u"\\velto_tests.exe"));

    Texts processes, handles, titles;
    host.Call(Cmd::GetProcessIds, &processes);
    EXPECT_EQ(std::ranges::count(processes, self), 1);
    EXPECT_EQ(std::ranges::count(processes, u"00000000"), 0);

    host.Call(Cmd::GetWindowList, &processes, &handles, &titles);
    const size_t ours = std::ranges::find(titles, u"Our form") - titles.begin();
    ASSERT_LT(ours, titles.size());
    EXPECT_EQ(processes.at(ours), self);
    EXPECT_EQ(std::stoll(host::ToUtf8(handles.at(ours))), reinterpret_cast<intptr_t>(window));
    DestroyWindow(window);
}

TEST_F(Bundle, BalloonsShareOneIconUntilShutdown) {
    const auto next = [](HWND after) { return FindWindowExW(HWND_MESSAGE, after, L"STATIC", L"Velto"); };
    host.Call(Cmd::ShowTrayNotification, u"First");
    host.Call(Cmd::ShowTrayNotification, Text(300, u'x'));
    ASSERT_NE(next(nullptr), nullptr);
    EXPECT_EQ(next(next(nullptr)), nullptr);
    host.Shutdown();
    EXPECT_EQ(next(nullptr), nullptr);
}

}  // namespace
}  // namespace velto::test
