// The checks that end every test.
#include "tests/support/plugin_test.h"

#include <fstream>

namespace velto::test {

// Turns a path from the top of the source tree into a full path or the file's bytes, and ends
// fixtures with the host's fault check.
std::string SourcePath(const std::string& path) {
    return VELTO_SOURCE "/" + path;
}

std::string ReadSourceFile(const std::string& path) {
    std::ifstream file(SourcePath(path), std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

PluginTest::~PluginTest() {
    // Comes first, so that the check also sees faults recorded during the shutdown.
    host.Shutdown();
    EXPECT_EQ(host.Faults(), std::vector<std::string>{});
}

int32_t PluginTest::LiveBuffers() {
    int32_t buffers = 0;
    host.Call(Cmd::GetMemoryUse, &buffers);
    return buffers;
}

}  // namespace velto::test
