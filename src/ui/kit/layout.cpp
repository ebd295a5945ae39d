/*
 * Makes the layout group behind Row, Column and Grid, with one gap for both axes.
 */
#include "ui/kit/layout.h"

namespace glintrove {

NodeOf<LayoutGroup> Stack(LayoutGroup::Direction direction, float gap, int lineLength) {
    return Make<LayoutGroup>(direction).Set(&LayoutGroup::spacing, Vec2(gap)).Set(&LayoutGroup::lineLength, lineLength);
}

}  // namespace glintrove
