#include "backend/api/methods/methods.h"
#include "platform/digest.h"

namespace glintrove::backend {
namespace {

constexpr const char* FREE_CHEST_PLACEMENT = "admob_character_chest_open_free_ad";

}  // namespace

void ChestOpen(Call& call) {
    Player& player = call.Caller();
    const ChestRow& chest = GetRow(call.tables.chests, call.arguments.Text("chest_key"));
    if (chest.id != CHARACTER_CHEST || !SpendVideo(call, FREE_CHEST_PLACEMENT)) player.Pay(chest.price);
    call.response["reward"] = OpenChest(player, chest, call.services.dice);
}

void ChestRefill(Call& call) {
    Player& player = call.Caller();
    Require(call.arguments.Text("chest_key") == GOLDEN_CHEST, NOT_AVAILABLE);
    BuyChestRefill(player, GetRow(call.tables.chests, GOLDEN_CHEST));
}

void Trade(Call& call) {
    Player& player = call.Caller();
    const ProductRow& product = GetRow(call.tables.trades, call.arguments.Text("trade_product_key"));
    player.Buy(product);
    call.response["reward"] = product.reward;
}

void IAPVerify(Call& call) {
    Player& player = call.Caller();
    const ProductRow& product = GetRow(call.tables.storeProducts, call.arguments.Text("iap_product_key"));
    const std::string receiptText = call.arguments.Text("receipt");
    Require(SecretsEqual(HmacSha256Hex(call.services.storeKey, receiptText), call.arguments.Text("signature")),
            BAD_RECEIPT);

    const Json parsed = Arguments::Parse(receiptText);
    const Arguments receipt(parsed);
    Require(receipt.Text("productId") == product.storeProductId, BAD_RECEIPT);
    Require(call.database.RecordOrder(receipt.Text("orderId"), player.account.id), ALREADY_CLAIMED);
    player.Buy(product);
    call.response["reward"] = product.reward;
    call.Popup("purchase", "purchase_delivered_title", product.id + "_delivered");
}

}  // namespace glintrove::backend
