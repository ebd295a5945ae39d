/*
 * Fills in the texts and makes the confirm answer lead to the shop.
 */
#include "screens/dialogs/layer_prompt_not_enough_gem.h"

#include "engine/widgets/label.h"

namespace glintrove {

void LayerPromptNotEnoughGem::Prompt(const std::string& title, const std::string& content, Callback<> onGoToShop,
                                     const std::string& shopTab) {
    titleText->text = title;
    contentText->text = content;
    // Holds its own copies, as the tap comes after Prompt has returned. Both steps run before
    // Answer closes the dialog.
    const auto goToShop = [this, onGoToShop = std::move(onGoToShop), shopTab] {
        onGoToShop();
        openShop(shopTab);
    };
    SetCallbacks({this, goToShop}, {});
}

}  // namespace glintrove
