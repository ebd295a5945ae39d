/*
 * Keeps one strip of shop cards alive at a time and turns a section heading into a position to
 * glide to.
 */
#include "screens/older-shop/shop_scroll_controller.h"

#include <algorithm>

#include "engine/scene/shared.h"
#include "engine/widgets/layout_group.h"

namespace glintrove {

namespace {

constexpr float JUMP_SPEED = 0.2F;

struct CurrentStrip {
    Ref<ShopScrollController> instance;
};

}  // namespace

void ShopScrollController::Awake() {
    Ref<ShopScrollController>& instance = Shared<CurrentStrip>().instance;
    if (instance) instance->GetObject().DestroyNow();
    instance = this;
}

// A strip 500 wider than the canvas may lie between -500 and 0. For a narrower one the minimum
// with 0 keeps the bounds in order, as std::clamp requires, and the strip stays at 0.
float ShopScrollController::Clamp(float position) const {
    return std::clamp(position, std::min(CANVAS_WIDTH - GetObject().Size().x, 0.0F), 0.0F);
}

// With a left padding of 40 and a heading at 900 the strip glides towards -860, which leaves the
// heading 40 from the edge.
void ShopScrollController::LerpTo(const Object& section) {
    GlideTo(layoutGrp->padding.left - section.LocalPosition().x, JUMP_SPEED);
}

}  // namespace glintrove
