#include "platform/services/local_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/digest.h"

namespace glintrove {
namespace {

constexpr size_t ORDER_ID_BYTES = 16;

/// Product ids come from the server, so they do not become file names as they are.
std::string ReceiptName(const std::string& productId) {
    return "receipt_" + Sha1Hex(productId);
}

}  // namespace

void LocalStore::Connect(std::vector<std::string> productIds, std::function<void(bool)> onResult,
                         Listener onPurchaseFinished) {
    products = std::move(productIds);
    listener = std::move(onPurchaseFinished);
    completions.Post([this, onResult = std::move(onResult)] {
        isConnected = !signingKey.empty();
        onResult(isConnected);
    });
}

void LocalStore::Purchase(const std::string& productId) {
    if (const auto kept = KeptPurchase(productId)) return Deliver(*kept);
    if (std::ranges::count(products, productId) == 0) return Deliver({.productId = productId});

    ask(productId, [this, productId](const std::optional<std::string>& price) {
        if (price) {
            const nlohmann::json receipt = {
                {"orderId", RandomHex(ORDER_ID_BYTES)}, {"productId", productId}, {"price", *price}};
            receipts.Set(ReceiptName(productId), receipt.dump());
        }
        Deliver(KeptPurchase(productId).value_or(PurchaseResult{.productId = productId}));
    });
}

void LocalStore::Consume(const PurchaseResult& purchase) {
    if (receipts.Get(ReceiptName(purchase.productId)) == purchase.receipt)
        receipts.Delete(ReceiptName(purchase.productId));
}

void LocalStore::RestorePurchases() {
    for (const std::string& productId : products) {
        if (const auto kept = KeptPurchase(productId)) Deliver(*kept);
    }
}

std::optional<PurchaseResult> LocalStore::KeptPurchase(const std::string& productId) const {
    const std::string text = receipts.Get(ReceiptName(productId)).value_or("");
    const auto receipt = nlohmann::json::parse(text, nullptr, false);
    if (!receipt.is_object()) return std::nullopt;
    return PurchaseResult{true,
                          productId,
                          receipt.value("price", ""),
                          receipt.value("orderId", ""),
                          text,
                          HmacSha256Hex(signingKey, text)};
}

void LocalStore::Deliver(PurchaseResult result) {
    completions.Post([this, result = std::move(result)] { listener(result); });
}

}  // namespace glintrove
