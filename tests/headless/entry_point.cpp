// The headless plug-in is linked in, and is told where its bundle would lie.
#include "tests/support/entry_point.h"

#include <algorithm>

#include "core/plugin_state.h"
#include "host/formats.h"
#include "plugin/entry.h"
#include "tests/headless/machine.h"

namespace velto::test {

host::EntryPoint PrepareEntryPoint() {
    headless::machine = {};
    host::Text module = host::ToUtf16(VELTO_BUNDLE "/Contents/Windows64/Velto.4DX");
    std::ranges::replace(module, u'/', u'\\');
    BundleSetModulePath(module);
    return FourDPackex;
}

}  // namespace velto::test
