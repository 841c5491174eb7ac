// Dividing an area into its parts.
#pragma once

#include "model/area.h"

namespace velto {

// Pixels
constexpr int32_t kAllDayRowHeight = 20;
constexpr float kSplitterThickness = 4;

// Works out the part rectangles and which scroll bars show. Brings the lanes up to date first.
void LayoutArea(CalendarArea& area);

// In pixels, on the user timeline; by the lanes as last assigned.
int32_t UserRowHeight(const CalendarArea& area, const AreaUser& user);
// Of all users, hidden ones too.
int32_t UserRowsTotalHeight(const CalendarArea& area);
// What its lanes take at a line height, with the free space below them.
int32_t UserLanesHeight(const CalendarArea& area, const AreaUser& user, int32_t lineHeight);

}  // namespace velto
