// The labels of the time ruler, which the layout needs before anything is drawn.
#pragma once

#include "model/area.h"

namespace velto {

// Makes the labels and their widths again. Returns the widest, or the width of the title above them if that is more.
float TimeGridLayoutRulerLabels(CalendarArea& area);

}  // namespace velto
