#pragma once

#include "screens/rewards/reward_widget.h"

namespace glintrove {

class ParticleSystem;
class UIPowerupSlot;
class UISpawner;
struct Reward;

/// One part of a reward in the reward pop-up. It is set once for each showing.
class UINewRewardBanner final : public RewardWidget {
public:
    Ref<Object> content;
    Ref<ParticleSystem> effect;
    Ref<UIPowerupSlot> powerupSlot;

    static Node View(UINewRewardBanner& banner);

    /// Replaces the banners beside the spawner by one for each part of the reward, and pops them all. Experience,
    /// league score and chests get none. False when there is nothing to show.
    static bool CreateBanners(UISpawner& spawner, const Reward& reward);

    void OnSpawned() override;
    void SetPowerUp(const ItemCount& count);
    void Pop();
};

}  // namespace glintrove
