/*
 * Builds the small icon with its amount, and fills a row with one such node for each part of a
 * reward that it covers.
 */
#include "screens/rewards/reward_node.h"

#include "data/rules/reward.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr float ICON_SIZE = 64;

}  // namespace

Node RewardNode::View(RewardNode& node) {
    // The icon and the shard's holder have the same size, and RewardWidget shows at most one of
    // them.
    return Row(4, Icon({}, ICON_SIZE).Bind(FIELD(node.icon)),
               Group().Size(ICON_SIZE).Bind(FIELD(node.characterShardIconParent)),
               Outlined({}, 38).Bind(FIELD(node.qtyText)));
}

void RewardNode::CreateRewardNodes(UISpawner& spawner, const Reward& reward) {
    // Clears the nodes of the last reward; otherwise a second call would add to them.
    DespawnChildren(*spawner.GetObject().Parent());
    // An amount of 0 gets no node.
    if (reward.credit > 0) spawner.Spawn<RewardNode>().SetCredit(reward.credit);
    if (reward.coin > 0) spawner.Spawn<RewardNode>().SetCoin(reward.coin);
    if (reward.exp > 0) spawner.Spawn<RewardNode>().SetExp(reward.exp);
    if (reward.stamina > 0) spawner.Spawn<RewardNode>().SetStamina(reward.stamina);
    if (reward.channelScore > 0) spawner.Spawn<RewardNode>().SetChannelScore(reward.channelScore);
    for (const ItemCount& item : reward.item) spawner.Spawn<RewardNode>().SetItem(item);
}

}  // namespace glintrove
