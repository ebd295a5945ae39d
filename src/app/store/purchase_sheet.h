#pragma once

#include <optional>

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;

/// Stands in for an app store's own confirmation, over whatever scene is open.
class PurchaseSheet final : public UILayer {
public:
    /// With the price that the player agreed to, or with nothing.
    using Answer = std::function<void(std::optional<std::string>)>;

    Ref<Label> nameText, priceText;

    static Node View(PurchaseSheet& sheet);

    /// `onAnswer` runs once, however the sheet goes away.
    static void Ask(const std::string& productId, Answer onAnswer);

    void OnBuyTap();
    void OnDisable() override;

private:
    Answer onAnswer;
};

}  // namespace glintrove
