#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace glintrove {

/// A joint of a skeleton, and the picture on it if any. Its places are those of the setup pose, from the skeleton's
/// origin.
struct Bone {
    /// Bones may share a name, and are then animated alike.
    std::string name;
    /// Empty for a bone on the origin.
    std::string parent = {};
    Sprite sprite = {};
    /// The middle of the picture.
    Vec2 centre = {};
    /// What it turns and scales about.
    Vec2 pivot = {};
    /// The only skin that shows the picture; empty for all.
    std::string skin = {};
    /// Of its own picture only.
    float alpha = 1;
};

/// Offsets from the setup pose (`X`, `Y`, `Rotation`), factors (`Scale`...) or an absolute value (`Alpha`).
enum class BoneProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct BoneChannel {
    std::string bone;
    BoneProperty property;
    Curve curve;
};

/// It lasts until the last key of its channels.
using SkeletonAnimation = std::vector<BoneChannel>;

/// A figure of pictures on bones, in drawing order, and its animations.
struct SkeletonData {
    std::vector<Bone> bones;
    std::map<std::string, SkeletonAnimation> animations;

    /// Reads a baked skeleton, whose pictures are regions of `atlas`. Null when it is malformed.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::shared_ptr<Texture>& atlas);
};

}  // namespace glintrove
