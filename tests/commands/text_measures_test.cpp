// The commands that measure text, with the fixed metrics of the headless build.
#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

using TextCommands = PluginTest;

TEST_F(TextCommands, MeasureAndWrap) {
    EXPECT_EQ(host.Call(Cmd::TextWidth, u"abc  ", u"Arial", 11, 0), 17);
    EXPECT_EQ(host.Call(Cmd::TextWidth, u"", u"Arial", 11, 0), 0);

    Texts lines;
    host.Call(Cmd::WrapTextLines, u"one two\r\nsix", &lines, 20, u"Arial", 10, 0);
    EXPECT_EQ(lines, (Texts{u"one", u"two", u"six"}));
    host.Call(Cmd::WrapTextLines, u"", &lines, 20, u"Arial", 10, 0);
    EXPECT_EQ(lines, Texts{});
    Text several;
    for (int count = 0; count < 4000; ++count) several += u"one two\r\n";
    host.Call(Cmd::WrapTextLines, several + u"one two", &lines, 40, u"Arial", 10, 0);
    EXPECT_EQ(lines, Texts(4001, u"one two"));
    lines = {u"", u"", u""};
    host.Call(Cmd::WrapTextLines, u"one", &lines, 40, u"Arial", 10, 0);
    EXPECT_EQ(lines, Texts{u"one"}) << "the empty texts that were there are the host's to free";
    Longs numbers{1, 2};
    host.Call(Cmd::WrapTextLines, u"one", &numbers, INT32_MIN, u"Arial", 10, 0);
    EXPECT_EQ(numbers, Longs{});
}

// However long the text, and however far past what one layout of the system takes.
TEST_F(TextCommands, MeasureAndWrapTheWholeText) {
    const Text tenThousand(10'000, u'a'), twentyThousand(20'000, u'a');
    EXPECT_EQ(host.Call(Cmd::TextWidth, twentyThousand, u"Arial", 10, 0), 100'000);
    EXPECT_EQ(host.Call(Cmd::TextWidth, tenThousand, u"Arial", 10, 0), 50'000);

    // The lengths of the lines, which are all of the letter a.
    const auto wrap = [&](const Text& text, int32_t width) {
        Texts lines;
        host.Call(Cmd::WrapTextLines, text, &lines, width, u"Arial", 10, 0);
        std::vector<size_t> lengths;
        for (const Text& line : lines) lengths.push_back(line.find_first_not_of(u'a') == Text::npos ? line.size() : 0);
        return lengths;
    };
    EXPECT_EQ(wrap(twentyThousand, INT32_MAX), std::vector<size_t>{20'000});
    EXPECT_EQ(wrap(u"a\r" + twentyThousand + u"\ra", INT32_MAX), (std::vector<size_t>{1, 20'000, 1}));
    EXPECT_EQ(wrap(twentyThousand, 25'000), (std::vector<size_t>{5'000, 5'000, 5'000, 5'000}));
}

}  // namespace
}  // namespace velto::test
