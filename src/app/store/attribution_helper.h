#pragma once

#include "core/singleton.h"

namespace glintrove {

struct PurchaseResult;

/// What the game tells the install-attribution service.
class AttributionHelper final : public Singleton<AttributionHelper> {
public:
    /// Once per process, for the player who is signed in then.
    static void Initialize();
    static void CompleteTutorial();
    static void ReportPurchase(const PurchaseResult& purchase);

private:
    bool initialized = false;
};

}  // namespace glintrove
