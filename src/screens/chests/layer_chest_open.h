#pragma once

#include <deque>

#include "data/rules/reward.h"
#include "screens/chests/chest_type.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;
class ParticleSystem;
class SkeletonGraphic;

/// Presents what a chest gave: a capsule comes out, and from it one reward after another. Coins and gems fly to
/// their counters; power-ups and shards line up and stay.
class LayerChestOpen final : public UILayer {
public:
    Ref<Object> closeButton, skipButton;
    /// By `CHEST_TYPE`.
    std::vector<Ref<SkeletonGraphic>> chestDisplays;
    Ref<Object> ballDisplay;
    Ref<SkeletonGraphic> ballTopSkeleton, ballBottomSkeleton;
    Ref<ParticleSystem> ballAppearEffect, ballExplodeEffect;
    Ref<Label> topBarCoinCount, topBarCreditCount;
    /// Where a reward comes from, and where it is held up.
    Ref<Object> contentStartingTransform, contentHoldingTransform;
    /// The parent of the rewards on show.
    Ref<Object> contents;

    static Node View(LayerChestOpen& layer);

    /// Call it once the reward is in the stored profile: the counters start from the balances without it.
    void ShowRewardsWithChestType(const Reward& rewards, CHEST_TYPE type);
    /// Starts the next reward at once, while the one before goes on.
    void OnSkipTap() { NextReward(); }

protected:
    void OnClose() override;

private:
    /// One reward, waiting for its turn.
    struct Prize {
        Ref<Object> content;
        Vec2 destination;
        /// For coins and gems: the counter that they fly into, and its figures before and after.
        Ref<Label> counter = {};
        int64_t from = 0, to = 0;
    };

    /// Where the prizes that stay line up: the place of one out of `count`.
    static Vec2 EndPosition(size_t index, size_t count);
    static Node PrizeView(Node picture, const std::string& name, int64_t amount);

    void QueueCurrency(const std::string& icon, int64_t amount, int64_t balance, Label& counter);
    void QueueKeepsakes(const Reward& rewards);
    void NextReward();
    Routine BringOutCapsule();
    Routine Present(Prize prize);
    Routine CountUp(Prize prize);

    CHEST_TYPE chestType = CHEST_TYPE::FREE;
    std::deque<Prize> prizes;
    bool hasCapsule = false;
};

}  // namespace glintrove
