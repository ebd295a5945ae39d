/*
 * Joins the control's own switch with the canvas groups' say.
 */
#include "engine/widgets/selectable.h"

#include "engine/widgets/canvas_group.h"

namespace glintrove {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetObject());
}

}  // namespace glintrove
