/*
 * Runs the page of the free and the golden chest. Refresh derives every light, timer and button
 * from the current user, and runs each second as well as on each change of the stored status, so
 * the tap handlers don't update the page themselves. Refilling for gems goes through a prompt,
 * which calls RefillForGems once it is accepted.
 */
#include "screens/chests/layer_chests.h"

#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "data/player/user.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_chests.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "screens/chests/chest_figures.h"
#include "screens/chests/open_chest.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "server/network_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

void Light(const std::vector<Ref<Object>>& lights, int64_t count) {
    // Lights the first ones up to count. A count above the number of lights is fine: 14 tickets
    // with 10 lights turn on all 10.
    for (int64_t index = 0; index < std::ssize(lights); ++index) lights[index]->SetActive(index < count);
}

bool IsAdRefillOptionAvailable() {
    return NetworkManager::GetInstance()->IsNetworkAvailable() &&
           AdHelper::IsVideoAvailable(AdHelper::AD_ID_REFILL_GOLDEN_CHEST);
}

int64_t RefillGemCost() {
    // The price depends on the refill time left, so it is worked out anew on each call and not
    // kept.
    return StoredOrEmpty<Settings>(StoreKey::SETTING)
        ->goldenChestRefillRequirement.PriceFor(User::Current()->GetGoldenChestRefillTimeLeft());
}

}  // namespace

void LayerChests::OnSpawned() {
    UILayer::OnSpawned();
    // A requirement of zero or less leaves the default of 10 in place.
    if (const int32_t tickets = DataChests::GetGoldenChestTicketRequirement(); tickets > 0) ticketRequired = tickets;
    remarkText->text = DataTexts::Format("gacha_remark", ticketRequired);
    ListenToDataUpdate(StoreKey::STATUS, {this, &LayerChests::Refresh});
    StartRoutine(RefreshEverySecond());
}

Routine LayerChests::RefreshEverySecond() {
    // The timers change without any change of the stored status, so listening for updates alone
    // would leave them standing.
    while (true) {
        Refresh();
        co_await RealSeconds(1);
    }
}

void LayerChests::Refresh() {
    const auto user = User::Current();
    Light(normalChestIndicator, user->FreeChestCount());
    normalChestTimer->text = user->GetFreeChestTimeText();
    normalChestOpenButton->interactable = user->FreeChestCount() >= 1;
    ShowChestReady(*normalMachine, normalChestOpenButton->interactable);

    // Tickets decide whether the open button or the row of ticket lights is shown; the button also
    // needs a chest in stock to react. With 10 of 10 tickets and no chest it is visible but cannot
    // be pressed, and the machine stays idle.
    const bool hasTickets = user->Tickets() >= ticketRequired;
    Light(goldenChestIndicator, user->GoldenChestCount());
    Light(ticketIndicator, user->Tickets());
    ticketCountText->text = std::to_string(user->Tickets());
    goldenChestTimer->text = user->GetGoldenChestTimeText();
    ticketDisplay->SetActive(!hasTickets);
    goldenChestOpenButton->SetActive(hasTickets);
    goldenChestOpenButton->interactable = hasTickets && user->GoldenChestCount() >= 1;
    ShowChestReady(*goldenMachine, goldenChestOpenButton->interactable);

    // A full stock hides everything about refilling. The ad button also needs a network and a
    // loaded video, so it can come and go from second to second.
    const bool canRefill = user->GoldenChestCount() < DataChests::GetGoldenChestMaxCount();
    refillText->SetActive(canRefill);
    gemRefillButton->SetActive(canRefill);
    adRefillButton->SetActive(canRefill && IsAdRefillOptionAvailable());
    gemRefillCostText->text = std::to_string(RefillGemCost());
}

void LayerChests::OnNormalChestOpenTap() {
    OpenChest(DataChests::FREE_CHEST_ID, CHEST_TYPE::FREE, {}, {this, &LayerChests::Close});
}

void LayerChests::OnGoldenChestOpenTap() {
    OpenChest(DataChests::GOLEN_CHEST_ID, CHEST_TYPE::GOLDEN, {}, {this, &LayerChests::Close});
}

void LayerChests::OnAdRefillGoldenChestTap() {
    // Checked again because the video or the network may have gone since the last refresh.
    if (IsAdRefillOptionAvailable())
        AdHelper::ShowAd(AdHelper::AD_ID_REFILL_GOLDEN_CHEST, AdHelper::AD_CHANNEL_CHEST, {});
}

void LayerChests::OnGemRefillGoldenChestTap() {
    const std::string refill = DataTexts::GetTextForKey("refill");
    GameMenuUIManager::Instance()->PromptSpendGem(refill, DataTexts::GetTextForKey("prompt_refill_chest_message"),
                                                  refill, RefillGemCost(), {this, &LayerChests::RefillForGems});
}

void LayerChests::RefillForGems() {
    // Balance and price are both read again, as either may have changed while the prompt was open.
    // A price equal to the balance is still affordable.
    if (User::Current()->credits >= RefillGemCost()) {
        RPCRequestHelper::ChestRefill(DataChests::GOLEN_CHEST_ID, BlockUntilReply());
    } else {
        GameMenuUIManager::Instance()->PromptNotEnoughGem(DataTexts::GetTextForKey("warning"),
                                                          DataTexts::GetTextForKey("not_enough_gem"),
                                                          {this, &LayerChests::Close});
    }
}

}  // namespace glintrove
