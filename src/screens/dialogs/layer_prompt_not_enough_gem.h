#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

/// Says that gems or coins are short, and leads to the shop.
class LayerPromptNotEnoughGem : public LayerPrompt {
public:
    Ref<Label> titleText, contentText;
    /// Opens the shop on a page. The menu sets it when it spawns the dialog.
    Callback<const std::string&> openShop;

    static Node View(LayerPromptNotEnoughGem& layer);
    static Node CoinView(LayerPromptNotEnoughGem& layer);

    /// `onGoToShop` runs just before the shop opens on the page `shopTab`.
    void Prompt(const std::string& title, const std::string& content, Callback<> onGoToShop,
                const std::string& shopTab);
    void OnGoToShopTap() { OnConfirmTap(); }
};

}  // namespace glintrove
