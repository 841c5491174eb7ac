// Dividing an area into its parts.
#pragma once

#include "model/area.h"

namespace velto {

// Works out the part rectangles and which scroll bars show. Brings the lanes up to date first.
void LayoutArea(CalendarArea& area);

// In pixels, on the user timeline; by the lanes as last assigned.
int32_t UserRowHeight(const CalendarArea& area, const AreaUser& user);
// Of all users, hidden ones too.
int32_t UserRowsTotalHeight(const CalendarArea& area);

}  // namespace velto
