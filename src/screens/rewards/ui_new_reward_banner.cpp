/*
 * Builds a reward's banner and creates one for each part that has a banner. CreateBanners clears
 * the old ones, then spawns, pops and fills each new one, and tells the caller whether there was
 * any.
 */
#include "screens/rewards/ui_new_reward_banner.h"

#include "data/config/game_settings.h"
#include "data/rules/reward.h"
#include "screens/powerups/ui_powerup_slot.h"
#include "screens/rewards/sparkle_burst.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

Node UINewRewardBanner::View(UINewRewardBanner& banner) {
    // The icon, the shard's holder and the power-up slot share one place, and a banner shows at
    // most one of them.
    const Node picture = Group(Glow(Theme::SUN, 300), Icon({}, 150).Bind(FIELD(banner.icon)),
                               Group().Size(170).Bind(FIELD(banner.characterShardIconParent)),
                               Compose<UIPowerupSlot>().Bind(FIELD(banner.powerupSlot)));
    return Group(Card()
                     .Fill()
                     .Add(picture.At(0, 42), Outlined({}, 52).Width(220).At(0, -96).Bind(FIELD(banner.qtyText)))
                     .Bind(FIELD(banner.content)),
                 SparkleBurst().Scale(0.6F).Bind(FIELD(banner.effect)))
        .Size(250, 310);
}

bool UINewRewardBanner::CreateBanners(UISpawner& spawner, const Reward& reward) {
    DespawnChildren(*spawner.GetObject().Parent());
    bool hasBanner = false;
    // Returns the new banner by reference, so that each line below can fill it at once, and notes
    // that there was one.
    const auto newBanner = [&]() -> UINewRewardBanner& {
        auto& banner = spawner.Spawn<UINewRewardBanner>();
        banner.Pop();
        hasBanner = true;
        return banner;
    };
    if (reward.coin > 0) newBanner().SetCoin(reward.coin);
    if (reward.credit > 0) newBanner().SetCredit(reward.credit);
    if (reward.stamina > 0) newBanner().SetStamina(reward.stamina);
    for (const ItemCount& powerUp : reward.powerUp) newBanner().SetPowerUp(powerUp);
    for (const ItemCount& item : reward.item) newBanner().SetItem(item);
    // Still false for a reward of just experience or channel score, which get no banner here.
    return hasBanner;
}

void UINewRewardBanner::OnSpawned() {
    RewardWidget::OnSpawned();
    // Show does not touch the slot, so a banner that held a power-up before would keep it beside
    // its new picture.
    powerupSlot->SetActive(false);
}

void UINewRewardBanner::SetPowerUp(const ItemCount& count) {
    // Clears the icon and the shard's holder first. If the power-up has no settings, the amount
    // stands alone.
    Show({}, fmt::format("+{}", count.qty));
    if (const auto settings = GameSettings::GetInstance()->GetPowerupSettings(count.id)) {
        powerupSlot->SetActive(true);
        powerupSlot->SetItem(settings);
        powerupSlot->ShowAsPreview();
    }
}

void UINewRewardBanner::Pop() {
    PopReward(*content, *effect);
}

}  // namespace glintrove
