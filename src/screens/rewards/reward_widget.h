#pragma once

#include "ui/nodes/ui_node.h"

namespace glintrove {

class Image;
class Label;
struct ItemCount;

/// One part of a reward as a picture and an amount.
class RewardWidget : public UINode {
public:
    Ref<Image> icon;
    Ref<Label> qtyText;
    /// Holds the model of a character's shard, in place of the icon.
    Ref<Object> characterShardIconParent;

    void SetCredit(int64_t amount);
    void SetCoin(int64_t amount);
    void SetExp(int64_t amount);
    void SetStamina(int64_t amount);
    void SetChannelScore(int64_t amount);
    /// Only shards and tickets have a picture.
    void SetItem(const ItemCount& count);

    void OnDespawned() override;

protected:
    /// An empty name hides the icon.
    void Show(const std::string& sprite, std::string amount);
};

}  // namespace glintrove
