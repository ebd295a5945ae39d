/*
 * Shows a sheet with a product's name and price and passes on the player's decision. The stored
 * onAnswer doubles as the mark that no answer has been given yet.
 */
#include "app/store/purchase_sheet.h"

#include "app/store/payment_manager.h"
#include "core/pool_helper.h"
#include "data/tables/data_products.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/label.h"

namespace glintrove {

void PurchaseSheet::Ask(const std::string& productId, Answer onAnswer) {
    const auto product = PaymentManager::FindProduct(productId);
    if (!product) return onAnswer(std::nullopt);
    PurchaseSheet& sheet = *PoolHelper::QuickSpawn(PoolType::UI, TemplateOf<PurchaseSheet>());
    sheet.nameText->text = DataTexts::GetTextForKey(product->name);
    sheet.priceText->text = PaymentManager::PriceOf(*product);
    sheet.onAnswer = std::move(onAnswer);
}

void PurchaseSheet::OnBuyTap() {
    // Emptied before the call, so that the OnDisable which follows Close finds nothing left to
    // answer.
    if (onAnswer) std::exchange(onAnswer, {})(priceText->text);
    Close();
}

void PurchaseSheet::OnDisable() {
    // Reached with an answer still pending when the sheet goes without a purchase.
    if (onAnswer) std::exchange(onAnswer, {})(std::nullopt);
}

}  // namespace glintrove
