/*
 * Finds whether groups up the parent chain allow interaction, and multiplies opacity into the
 * painter.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/render/painter.h"

namespace glintrove {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    // A disabled group is passed over and the walk continues above.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::PrepareDraw(Painter& painter) {
    painter.MultiplyOpacity(Clamp01(alpha));
}

}  // namespace glintrove
