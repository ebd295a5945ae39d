/*
 * Turns a good into the icon and text of its buy button, trying the kinds in a fixed order and
 * stopping at the first that fits.
 */
#include "screens/shop/price_tag.h"

#include "app/store/payment_manager.h"
#include "data/tables/data_texts.h"
#include "screens/shop/shop_goods.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node PriceTag::View(PriceTag& tag) {
    return TextButton(Tone::Green, Icon("icons/gem", 64).Bind(FIELD(tag.currencyIcon)),
                      Outlined().Bind(FIELD(tag.priceText)));
}

void PriceTag::Show(const ShopGood& good) {
    const auto show = [this](const std::string& icon, std::string price) {
        currencyIcon->sprite = Sprite::Named(icon);
        priceText->text = std::move(price);
    };
    // Videos and store products go first because Cost() is null for both, and they would otherwise
    // read as free.
    if (!good.placement.empty()) return show("icons/video", DataTexts::GetTextForKey("watch"));
    if (good.storeProduct) return show("icons/shopping_bags", PaymentManager::PriceOf(*good.storeProduct));

    const ConsumeTarget currency = good.Cost() ? good.Cost()->ConsumeTargetType() : ConsumeTarget::OTHER;
    if (currency == ConsumeTarget::OTHER) return show("icons/gift", DataTexts::GetTextForKey("free"));
    // Reached only with a cost that is not null, as a null one became OTHER above.
    show(currency == ConsumeTarget::GEMS ? "icons/gem" : "icons/coin", std::to_string(good.Cost()->ConsumeAmount()));
}

}  // namespace glintrove
