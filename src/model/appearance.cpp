// The patterns of an area's labels.
#include "model/appearance.h"

#include "model/area.h"

namespace velto {

TextView AreaGetFormat(const CalendarArea& area, FormatSlot slot) {
    return UStringListGet(area.texts.formats, ToNumber(slot));
}

}  // namespace velto
