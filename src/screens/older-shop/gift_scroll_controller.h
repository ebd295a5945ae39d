#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "screens/older-shop/gliding_scroller.h"

namespace glintrove {

/// Slides a column of tab buttons behind a window. Each shows its own detail panel, and hides the others.
class GiftScrollController final : public GlidingScroller {
public:
    Ref<Object> maskRect, buttonList, detailList;

    GiftScrollController() : GlidingScroller(Y) {}

    /// The tabs, which are buttons, at the left of their panels.
    static Node View(const std::vector<Node>& tabs, const std::vector<Node>& details);

    void Start() override;

private:
    float Clamp(float position) const override;
    void ShowDetail(int index);
};

}  // namespace glintrove
