// Handing a tip to the host.
#include "interaction/tips.h"

#include "core/host_bridge.h"

namespace velto {

void InputShowTip(const StyledText& tip, const RectF& rect) {
    const bool isRtf = !tip.runs.empty();
    const UString text = isRtf ? StyledTextToRtf(tip) : tip.text;
    const bool wasOn = HostGetToggle();
    if (!wasOn) HostSetToggle(true);
    HostShowText(text, isRtf, RectToHost(rect));
    if (!wasOn) HostSetToggle(false);
}

}  // namespace velto
