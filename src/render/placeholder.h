// What an area of either kind shows in the host's form editor.
#pragma once

#include "core/host_records.h"
#include "core/ustring.h"
#include "render/draw_context.h"

namespace velto {

void PlaceholderLoadLogo(TextView resourcesFolder);
void PlaceholderReleaseLogo();

// Answers the design event, and draws on the device context that comes with it.
void DrawDesignPlaceholder(const HostParams& params);

void DrawPlaceholder(DrawContext& context, const RectF& area, TextView firstLine);

}  // namespace velto
