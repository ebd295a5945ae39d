/*
 * Takes a purchase from the store through the server's check to its reward. Purchase notes the
 * product and the buyer's callback, the store answers in OnStoreResult, the receipt goes to the
 * server, and OnVerdict consumes, reports and announces. Restored receipts take the same path
 * without a waiting buyer. purchasing is the lock that admits one purchase at a time, and Finish
 * is where it is released.
 */
#include "app/store/payment_manager.h"

#include "app/store/attribution_helper.h"
#include "app/store/purchase_sheet.h"
#include "core/general_config.h"
#include "core/platform_services.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_products.h"
#include "platform/log.h"
#include "platform/services/local_store.h"
#include "server/api/rpc_request_helper.h"

namespace glintrove {
namespace {

/// Lower error codes are about the call (no answer, a bad sign-in, a server fault), not about the purchase.
constexpr int32_t FIRST_VERDICT_CODE = 200000;

PurchaseClient& Store() {
    // The local store is made only when no client has been provided, and then shared for later
    // calls.
    if (PurchaseClient* provided = FindShared<PurchaseClient>()) return *provided;
    return Provide<PurchaseClient>(std::make_shared<LocalStore>(Shared<PlatformServices>().credentials,
                                                                GeneralConfig::GetSettingAsString("STORE_SIGNING_KEY"),
                                                                PurchaseSheet::Ask));
}

}  // namespace

void PaymentManager::Initialize(std::vector<std::string> productIds) {
    Store().Connect(std::move(productIds), Callback<bool>(this, &PaymentManager::OnServiceConnected),
                    Callback<const PurchaseResult&>(this, &PaymentManager::OnStoreResult));
}

bool PaymentManager::IsConnected() const {
    return Store().IsConnected();
}

void PaymentManager::Purchase(const std::string& productId, Callback<> onVerified) {
    if (purchasing) return Log::Warn("Already purchasing...");
    if (!IsConnected()) return onPurchaseProblem("prompt_store_not_connected");
    // Set before the store is asked, since Finish could not match a result that arrives within the
    // call.
    purchasing = productId;
    onBuyerVerified = std::move(onVerified);
    onPurchaseBegin();
    Store().Purchase(productId);
}

void PaymentManager::RestorePurchases() {
    Store().RestorePurchases();
}

std::string PaymentManager::PriceOf(const DataIAPProduct& product) {
    return Store().LocalizedPrice(product.storeProductId).value_or(product.refPrice);
}

std::shared_ptr<const DataIAPProduct> PaymentManager::FindProduct(const std::string& productId) {
    const auto products = StoredOrEmpty<DataIAPProducts>(StoreKey::IAP_PRODUCT);
    for (const DataIAPProduct& product : products->items) {
        // Both must match, as the table can list the same id for another store.
        if (product.store == DataIAPProduct::OWN_STORE && product.storeProductId == productId)
            return ShareItem(products, &product);
    }
    return nullptr;
}

void PaymentManager::OnServiceConnected(bool isConnected) {
    Log::Info("{}", isConnected ? "Connected" : "Failed to connect");
    if (isConnected) RestorePurchases();
}

void PaymentManager::OnStoreResult(const PurchaseResult& result) {
    Log::Info("Product {} purchase {}.", result.productId, result.isSuccess ? "Success" : "Failed");
    const auto product = FindProduct(result.productId);
    if (result.isSuccess && product) {
        // The lock is held until the verdict, so a second Purchase is refused meanwhile. The
        // lambda copies the result because the reference need not outlive this call.
        return RPCRequestHelper::IAPVerify(
            product->key, result.receipt, result.signature,
            {this, [this, result](const RPCResponse& response) { OnVerdict(result, response); }});
    }
    // Nothing is consumed here, and the buyer's callback is dropped unused.
    Finish(result);
    if (result.isSuccess) onPurchaseProblem("IAP Product Not Found.");
}

void PaymentManager::OnVerdict(const PurchaseResult& result, const RPCResponse& response) {
    // The lock is released first, so that onVerified may start another purchase.
    const Callback<> onVerified = Finish(result);
    if (response.IsSuccess()) {
        Store().Consume(result);
        AttributionHelper::ReportPurchase(result);
        onPurchaseVerified();
        onVerified();
    } else if (response.error.code >= FIRST_VERDICT_CODE) {
        // A code of 200000 or more is the server's judgement, so the receipt is used up. Code 500,
        // say, falls to the last branch, where it stays unconsumed.
        Store().Consume(result);
        // It may have been credited by a call whose reply got lost.
        StorageManager::GetInstance()->GetData(StoreKey::STATUS, DataActuality::Server);
        onPurchaseProblem(response.error.msg);
    } else {
        onPurchaseProblem("prompt_purchase_delayed");
    }
}

Callback<> PaymentManager::Finish(const PurchaseResult& result) {
    // A restored "b" that arrives while "a" is being bought leaves the wait for "a" alone. The
    // empty callback must bear being called, since OnVerdict does not check it.
    if (purchasing != result.productId) return {};
    purchasing.reset();
    onPurchaseFinished(result);
    return std::exchange(onBuyerVerified, {});
}

}  // namespace glintrove
