// The plug-in's life, and the commands that need no area.
#include "core/plugin_state.h"
#include "tests/headless/machine.h"
#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

using Entry = PluginTest;

TEST_F(Entry, SurvivesASecondStartAndCommandsAfterShutdown) {
    host.Call(Cmd::CreateOffscreenArea, 100, 100);
    host.Start();
    EXPECT_FALSE(host.Call(Cmd::GetResourcesFolder).text().empty());
    host.Call(Cmd::CreateOffscreenArea, 100, 100);
    host.Shutdown();
    host.Shutdown();
    EXPECT_EQ(host.Call(Cmd::GetResourcesFolder).text(), u"");
    host.Call(Cmd::CreateOffscreenArea, 100, 100);
    for (const CommandInfo& command : kCommands) {
        if (command.answer != Answer::AreaEvents) host.Call(command.selector);
    }
    EXPECT_EQ(LiveBuffers(), 0);
}

TEST_F(Entry, IgnoresSelectorsWithoutACommand) {
    for (const int32_t selector : {0, 3, 31, 224, -3, INT32_MAX}) EXPECT_TRUE(host.Call(Cmd{selector}).undefined());
}

TEST_F(Entry, FindsTheResourcesTwoFoldersAboveTheModule) {
    const Text deep = u"C:\\" + Text(400, u'x') + u"\\";
    const std::pair<Text, Text> kCases[] = {
        {u"C:\\db\\Velto.bundle\\Contents\\Windows64\\Velto.4DX", u"C:\\db\\Velto.bundle\\Contents\\Resources\\"},
        {deep + u"Contents\\Windows64\\Velto.4DX", deep + u"Contents\\Resources\\"},
        {u"C:\\Windows64\\Velto.4DX", u""},
        {u"", u""}};
    for (const auto& [module, folder] : kCases) {
        BundleSetModulePath(module);
        host.Start();
        EXPECT_EQ(host.Call(Cmd::GetResourcesFolder).text(), folder);
    }
}

TEST_F(Entry, ShutdownRemovesTheTrayIcon) {
    host.Call(Cmd::ShowTrayNotification, u"One");
    host.Call(Cmd::ShowTrayNotification, u"Two");
    EXPECT_EQ(headless::machine.balloons, (Texts{u"One", u"Two"}));
    host.Shutdown();
    EXPECT_FALSE(headless::machine.hasTrayIcon);
}

TEST_F(Entry, ArraysAreResizedAndFilledOnlyWhenOfTheRightKind) {
    Texts shrinks{u"a", u"b", u"c"}, grows;
    Longs emptied{1, 2, 3}, untouched{7};
    host::Booleans bits(9);
    host.Call(Cmd::GetProcessIds, &shrinks);
    host.Call(Cmd::GetProcessIds, &emptied);
    host.Call(Cmd::GetProcessIds, &bits);
    host.Call(Cmd::GetWindowList, &untouched, &grows);
    EXPECT_EQ(shrinks, (Texts{u"00000004", u"0000BEEF"}));
    EXPECT_EQ(emptied, Longs{});
    EXPECT_TRUE(bits.empty());
    EXPECT_EQ(untouched, Longs{7});
    EXPECT_EQ(grows, Texts{u"-2"});
}

TEST_F(Entry, AProcessIdIsEightHexadecimalDigits) {
    EXPECT_NE(host.Call(Cmd::GetProcessImageName, u"0000beef").text(), u"");
    for (const Text bad : {u"BEEF", u"    BEEF", u"0x00BEEF", u"00000BEEF"}) {
        EXPECT_EQ(host.Call(Cmd::GetProcessImageName, bad).text(), u"");
    }
}

}  // namespace
}  // namespace velto::test
