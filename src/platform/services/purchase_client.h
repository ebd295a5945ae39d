#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glintrove {

struct PurchaseResult {
    bool isSuccess = false;
    std::string productId{};
    std::string price{};
    std::string transactionId{};
    /// The purchase as the store's JSON text, and the store's signature of that text.
    std::string receipt{};
    std::string signature{};
};

/// An app store. Its answers arrive in a later `Poll`.
class PurchaseClient {
public:
    using Listener = std::function<void(const PurchaseResult&)>;

    virtual ~PurchaseClient() = default;

    /// Registers the products that can be bought. `onPurchaseFinished` hears the end of every purchase from now on.
    virtual void Connect(std::vector<std::string> productIds, std::function<void(bool isConnected)> onResult,
                         Listener onPurchaseFinished) = 0;
    virtual bool IsConnected() const = 0;
    /// Nothing when the store has no price of its own for the product.
    virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const = 0;

    virtual void Purchase(const std::string& productId) = 0;
    /// The store keeps a purchase until it is consumed, and delivers it again when purchases are restored.
    virtual void Consume(const PurchaseResult& purchase) = 0;
    virtual void RestorePurchases() = 0;
    virtual void Poll() = 0;
};

}  // namespace glintrove
