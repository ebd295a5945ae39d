/*
 * Builds the gem and the coin dialog from one layout, in which the emblem alone differs.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_not_enough_gem.h"

namespace glintrove {
namespace {

Node ShortOf(const std::string& currencyIcon, LayerPromptNotEnoughGem& layer) {
    // Title and text start empty because Prompt writes them. Both views bind the same fields, so
    // Prompt works the same way on either.
    return Dialog(Title().Bind(FIELD(layer.titleText)),
                  Column(36, Emblem(currencyIcon), DialogText().Bind(FIELD(layer.contentText)),
                         TextButton(Tone::Gold, "icons/cart", "go_to_shop")
                             .Width(460)
                             .Named("shopButton")
                             .OnTap(layer, &LayerPromptNotEnoughGem::OnGoToShopTap)),
                  {DismissButton(layer)});
}

}  // namespace

Node LayerPromptNotEnoughGem::View(LayerPromptNotEnoughGem& layer) {
    return ShortOf("icons/gem", layer);
}

Node LayerPromptNotEnoughGem::CoinView(LayerPromptNotEnoughGem& layer) {
    return ShortOf("icons/coin", layer);
}

}  // namespace glintrove
