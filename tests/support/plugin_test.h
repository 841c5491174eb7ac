// The fixture of every test that goes in through the entry point.
#pragma once

#include <gtest/gtest.h>

#include "core/result_code.h"
#include "host/formats.h"
#include "host/host.h"
#include "tests/support/entry_point.h"

namespace velto::test {

using host::Blob, host::Date, host::Dates, host::Integers, host::Longs, host::Reals, host::Text, host::Texts;
using host::EventCode, host::Time;

// Where a file of the source tree lies, and its bytes, by its path from the top.
std::string SourcePath(const std::string& path);
std::string ReadSourceFile(const std::string& path);

// Fails a test in which the plug-in misuses the host or keeps anything of the host past its shutdown.
class PluginTest : public testing::Test {
protected:
    explicit PluginTest(host::EntryPoint entry = PrepareEntryPoint()) : host(entry) {}
    ~PluginTest() override;

    // The array buffers that the plug-in holds.
    int32_t LiveBuffers();

    host::Host host;
};

}  // namespace velto::test
