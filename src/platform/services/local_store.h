#pragma once

#include "platform/device/credential_store.h"
#include "platform/services/completion_queue.h"
#include "platform/services/purchase_client.h"

namespace glintrove {

/// The desktop's stand-in for an app store: it charges nothing. It has the game ask the player, signs the receipt
/// with the key that it shares with the backend, and keeps it on disk until it is consumed.
class LocalStore : public PurchaseClient {
public:
    /// Shows the product, and answers with the price agreed to, or with nothing.
    using Sheet =
        std::function<void(const std::string& productId, std::function<void(std::optional<std::string>)> onAnswer)>;

    LocalStore(CredentialStore receipts, std::string signingKey, Sheet sheet)
        : receipts(std::move(receipts)), signingKey(std::move(signingKey)), ask(std::move(sheet)) {}

    void Connect(std::vector<std::string> productIds, std::function<void(bool)> onResult,
                 Listener onPurchaseFinished) override;
    bool IsConnected() const override { return isConnected; }
    std::optional<std::string> LocalizedPrice(const std::string& /*productId*/) const override { return std::nullopt; }

    /// A product whose last purchase is not consumed yet is not sold again: that purchase is delivered instead.
    void Purchase(const std::string& productId) override;
    void Consume(const PurchaseResult& purchase) override;
    void RestorePurchases() override;
    void Poll() override { completions.Deliver(); }

private:
    std::optional<PurchaseResult> KeptPurchase(const std::string& productId) const;
    void Deliver(PurchaseResult result);

    CredentialStore receipts;
    std::string signingKey;
    Sheet ask;
    std::vector<std::string> products;
    Listener listener;
    bool isConnected = false;
    CompletionQueue completions;
};

}  // namespace glintrove
