// Commands that need no area.
#include "commands/utilities.h"

#include "commands/values.h"
#include "core/area_registry.h"
#include "core/plugin_state.h"
#include "core/version.h"

namespace velto {

// Answers requests of the host that concern no single area: converts between dates and timestamps,
// packs colours, and reports the version, resources folder, memory use and area ids. The work is
// done by the date, colour, array and registry code, and nothing is kept here. A date or colour
// channel out of range gives 0 instead of a wrapped number.
int32_t CmdToTimestamp(CalDate date, int32_t time) {
    if (!DateTimeFits(date, time)) return 0;
    return static_cast<int32_t>(DateToSeconds(date, time));
}

void CmdFromTimestamp(int32_t timestamp, CalDate& date, int32_t& time) {
    const DateTime moment = DateFromSeconds(static_cast<Timestamp>(timestamp));
    date = moment.date;
    time = moment.seconds;
}

void CmdGetPaletteColor(int32_t index, int32_t& red, int32_t& green, int32_t& blue) {
    const Color16 color = PaletteGetColor(index);
    red = color.red;
    green = color.green;
    blue = color.blue;
}

int32_t CmdPackColor(int32_t red, int32_t green, int32_t blue) {
    if (!ChannelsFit(red, green, blue)) return 0;
    return ColorToRgb(ColorFromChannels(red, green, blue));
}

int32_t CmdGetVersion() {
    return kVersionNumber;
}

UString CmdGetResourcesFolder() {
    return PluginGetResourcesFolder();
}

void CmdGetMemoryUse(int32_t& buffers, int32_t& bytes) {
    const ArrayCounters live = ArrayLiveCounters();
    // The counters are 64 bits wide; a total too large for int32_t is reported as the largest
    // int32_t.
    buffers = Saturate<int32_t>(live.buffers);
    bytes = Saturate<int32_t>(live.bytes);
}

void CmdListAreaIds(HostVariable& ids) {
    HostArrayStoreLongs(ids, ArrayListIds(RegistryEntries()));
}

bool CmdAreaExists(int32_t id) {
    return RegistryFindEntry(id) != nullptr;
}

}  // namespace velto
