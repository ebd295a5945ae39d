#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;

/// The shards that a character or a skill has, against those that its next level costs. It is blue while they are
/// short, and green with a hopping arrow once they suffice.
class ShardBar final : public Component {
public:
    Ref<Image> shardBarMask;
    Ref<Label> shardText;
    Ref<Object> levelUpGreenArrow, levelUpBlueArrow;

    static Node View(ShardBar& bar);

    void Show(int64_t have, int64_t need);
    /// For one that has no next level.
    void ShowMax(int64_t have);
};

}  // namespace glintrove
