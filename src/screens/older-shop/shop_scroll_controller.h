#pragma once

#include "screens/older-shop/gliding_scroller.h"

namespace glintrove {

class LayoutGroup;

/// Slides the strip of cards across the canvas. The strip and its section headings have their pivots at the left.
class ShopScrollController final : public GlidingScroller {
public:
    Ref<LayoutGroup> layoutGrp;
    Ref<Object> gemsOffset, chestOffset, characterOffset, exchangeOffset;

    ShopScrollController() : GlidingScroller(X) {}

    /// Destroys the strip that there was before.
    void Awake() override;

    void LerpToGems() { LerpTo(*gemsOffset); }
    void LerpToChest() { LerpTo(*chestOffset); }
    void LerpToCharacter() { LerpTo(*characterOffset); }
    void LerpToExchange() { LerpTo(*exchangeOffset); }

private:
    float Clamp(float position) const override;
    void LerpTo(const Object& section);
};

}  // namespace glintrove
