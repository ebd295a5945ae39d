#pragma once

#include "screens/rewards/reward_widget.h"

namespace glintrove {

class UISpawner;
struct Reward;

/// A small icon with its amount beside it, for lists. Put its spawner in a row of its own:
/// `Row(16, Floating(Spawner<RewardNode>().Bind(...)))`.
class RewardNode final : public RewardWidget {
public:
    static Node View(RewardNode& node);

    /// Replaces the nodes beside the spawner by one for each part of the reward, power-ups and chests aside.
    static void CreateRewardNodes(UISpawner& spawner, const Reward& reward);
};

}  // namespace glintrove
