/*
 * Starts the attribution service and sends it events as a name with key-value pairs. The sending
 * methods do not look at the initialized flag, so calling Initialize beforehand is up to the
 * caller.
 */
#include "app/store/attribution_helper.h"

#include "core/platform_services.h"
#include "data/player/user.h"
#include "platform/services/purchase_client.h"
#include "server/account/player_account_manager.h"

namespace glintrove {
namespace {

constexpr const char* PACKAGE_ID = "glintrove";

Attribution& Service() {
    return *Shared<PlatformServices>().attribution;
}

}  // namespace

void AttributionHelper::Initialize() {
    if (std::exchange(GetInstance()->initialized, true)) return;
    // The id is read at this moment, so the account manager must know its player by now.
    Service().Start(PACKAGE_ID, std::to_string(PlayerAccountManager::GetInstance()->PlayerID()));
}

void AttributionHelper::CompleteTutorial() {
    Service().SendEvent("tutorial_completion", {{"success", "true"}});
}

void AttributionHelper::ReportPurchase(const PurchaseResult& purchase) {
    // PaymentManager calls this only after the server has accepted the receipt, so failed and
    // rejected purchases are not reported.
    Service().SendEvent("purchase", {{"content_id", purchase.productId},
                                     {"currency", "USD"},
                                     {"customer_user_id", User::Current()->id},
                                     {"revenue", purchase.price},
                                     {"quantity", "1"},
                                     {"receipt_id", purchase.transactionId}});
}

}  // namespace glintrove
