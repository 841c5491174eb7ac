// Runs every fuzz target on its seeds and on the findings that were kept.
#include <filesystem>

#include "fuzz/support/target.h"
#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

TEST(Fuzz, EveryCaseStillPasses) {
    ASSERT_FALSE(fuzz::Targets().empty());
    for (const fuzz::Target* target : fuzz::Targets()) {
        const std::string folder = "fuzz/cases/" + target->name + "/";
        for (const auto& file : std::filesystem::directory_iterator(SourcePath(folder))) {
            target->run(ReadSourceFile(folder + file.path().filename().string()));
        }
    }
}

}  // namespace
}  // namespace velto::test
