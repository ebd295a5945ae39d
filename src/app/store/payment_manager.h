#pragma once

#include "core/singleton.h"
#include "engine/scene/callback.h"
#include "platform/services/purchase_client.h"

namespace glintrove {

struct DataIAPProduct;
struct RPCResponse;

/// Buys store products, one at a time, from `Shared<PurchaseClient>()`, and has the server verify each receipt.
/// A receipt that the server has not judged stays with the store, and comes again at the next start or purchase.
class PaymentManager final : public Singleton<PaymentManager> {
public:
    /// The player has to wait from the first until the second: for the store, and then for the server.
    Event<> onPurchaseBegin;
    Event<const PurchaseResult&> onPurchaseFinished;
    /// The server has credited a purchase, and announced it in a pop-up.
    Event<> onPurchaseVerified;
    /// With the text key of what went wrong, for the player.
    Event<const std::string&> onPurchaseProblem;

    /// Registers the products and connects to the store.
    void Initialize(std::vector<std::string> productIds);
    bool IsConnected() const;

    /// `onVerified` runs if this very purchase gets credited.
    void Purchase(const std::string& productId, Callback<> onVerified = {});
    void RestorePurchases();

    /// The store's price, or else the table's.
    static std::string PriceOf(const DataIAPProduct& product);
    /// The product of this game's store with that id there; null when there is none.
    static std::shared_ptr<const DataIAPProduct> FindProduct(const std::string& productId);

private:
    void OnServiceConnected(bool isConnected);
    void OnStoreResult(const PurchaseResult& result);
    void OnVerdict(const PurchaseResult& result, const RPCResponse& response);
    /// Gives the buyer's callback, if the result is that of the running purchase.
    Callback<> Finish(const PurchaseResult& result);

    /// The product being bought.
    std::optional<std::string> purchasing;
    Callback<> onBuyerVerified;
};

}  // namespace glintrove
