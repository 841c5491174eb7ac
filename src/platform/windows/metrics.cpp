// The sizes of controls, on Windows.
#include "platform/metrics.h"

#include <windows.h>

namespace velto {

int32_t SystemScrollBarThickness() {
    static const int32_t thickness = GetSystemMetrics(SM_CXVSCROLL);
    return thickness;
}

}  // namespace velto
