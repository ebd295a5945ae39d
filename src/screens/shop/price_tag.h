#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace glintrove {

class Button;
class Image;
class Label;
struct ShopGood;

/// The button that buys a good. It shows coins, gems, the store's price, a video to watch, or that it is free.
class PriceTag final : public Component {
public:
    Ref<Image> currencyIcon;
    Ref<Label> priceText;

    /// Its root is a `Button`.
    static Node View(PriceTag& tag);

    void Show(const ShopGood& good);
};

}  // namespace glintrove
