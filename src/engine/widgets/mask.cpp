/*
 * Clips the painter to the object's own rectangle.
 */
#include "engine/widgets/mask.h"

#include "engine/render/painter.h"

namespace glintrove {

void Mask::PrepareDraw(Painter& painter) {
    painter.ClipTo(painter.LocalRect());
}

}  // namespace glintrove
