// The way that a link's connector takes from one bar to another.
#pragma once

#include "model/links.h"

namespace velto {

// Fills the link's two regions with the parts of the connector that lie inside `bounds`.
// `from` and `to` are the upper corners of the bars' ends.
void LinkRoutePath(TaskLink& link, PointF from, PointF to, const RectF& bounds);

}  // namespace velto
