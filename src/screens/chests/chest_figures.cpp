/*
 * Builds the chest machines and the two capsule halves as small skeletons whose sprites are bones
 * and whose motions are keyframe tracks in seconds. All machines come from one builder and share
 * the same three animations, and both halves share the entrance. Callers choose skins and start
 * animations by name, so a renamed animation has to be changed at its callers too.
 */
#include "screens/chests/chest_figures.h"

namespace glintrove {
namespace {

using enum BoneProperty;

/// By `CHEST_TYPE`.
constexpr std::array CHEST_SPRITES = {"chests/free",     "chests/normal", "chests/rare",
                                      "chests/precious", "chests/video",  "chests/golden"};

/// Out of the chest's mouth and towards the player.
SkeletonAnimation Appear() {
    // All three tracks drive a bone called "half", the name used in both capsule skeletons, so the
    // halves tumble in together. The whole entrance takes 0.9 s.
    return {{"half", Scale, {{0, 0.25F}, {0.5F, 1, Ease::OutBack}}},
            {"half", Y, {{0, 130}, {0.5F, 0, Ease::OutBounce}}},
            {"half", Rotation, {{0, -200}, {0.5F, 0, Ease::OutQuad}, {0.65F, 8}, {0.8F, -8}, {0.9F, 0}}}};
}

/// Has a body for each skin.
NodeOf<SkeletonGraphic> Machine(const std::map<std::string, CHEST_TYPE>& skins) {
    SkeletonData data;
    // Each skin adds its own bone, but all of them are called "chest", so one set of animations
    // moves whichever skin is showing.
    for (const auto& [skin, type] : skins) {
        data.bones.push_back({.name = "chest",
                              .sprite = Sprite::Named(CHEST_SPRITES.at(static_cast<size_t>(type))),
                              .centre = {0, 260},
                              .skin = skin});
    }
    data.animations["idle"] = {{"chest", ScaleY, {{0, 1}, {1.2F, 1.02F, Ease::InOutSine}, {2.4F, 1, Ease::InOutSine}}},
                               {"chest", Y, {{0, 0}}},
                               {"chest", Rotation, {{0, 0}}}};
    // The chest crouches until 0.15 s, is 30 units up at 0.38 s and lands at 0.6 s. The last
    // ScaleY key repeats the value of the one before, which stretches the loop to 1.6 s and gives
    // a rest between hops.
    data.animations["ready"] = {
        {"chest", ScaleY, {{0, 1}, {0.15F, 0.92F}, {0.3F, 1.05F}, {0.6F, 0.95F}, {0.75F, 1}, {1.6F, 1}}},
        {"chest", Y, {{0.15F, 0}, {0.38F, 30, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}}},
        {"chest", Rotation, {{0.15F, 0}, {0.3F, 3}, {0.45F, -3}, {0.6F, 0}}}};
    // The swings grow from 4 to 8 degrees while the gaps between them shrink from 0.25 s to 0.1 s.
    // The squash starts at 2 s, just before the shaking ends, and the whole animation lasts 3.1 s.
    data.animations["lottery"] = {
        {"chest",
         Rotation,
         {{0, 0},
          {0.2F, 4},
          {0.45F, -4},
          {0.7F, 5},
          {0.9F, -5},
          {1.1F, 6},
          {1.25F, -6},
          {1.4F, 7},
          {1.52F, -7},
          {1.64F, 8},
          {1.74F, -8},
          {1.84F, 8},
          {1.94F, -8},
          {2.05F, 0}}},
        {"chest", ScaleY, {{2, 1}, {2.45F, 0.82F}, {2.6F, 1.14F}, {3.1F, 1, Ease::OutElastic}}},
        {"chest", ScaleX, {{2, 1}, {2.45F, 1.12F}, {2.6F, 0.92F}, {3.1F, 1, Ease::OutElastic}}}};
    return Make<SkeletonGraphic>(std::move(data), "idle");
}

}  // namespace

NodeOf<SkeletonGraphic> ChestMachine(CHEST_TYPE type) {
    return Machine({{"", type}});
}

NodeOf<SkeletonGraphic> SkinnedChestMachine() {
    using enum CHEST_TYPE;
    return Machine({{"Normal", NORMAL}, {"Best", RARE}, {"Silver", PRECIOUS}, {"TV", AD}});
}

void ShowChestReady(SkeletonGraphic& machine, bool isReady) {
    const char* const animation = isReady ? "ready" : "idle";
    // Callers refresh about once a second, and "ready" takes 1.6 s; setting it again on each call
    // would cut every hop short.
    if (machine.CurrentAnimation(0) != animation) machine.SetAnimation(0, animation, true);
}

NodeOf<SkeletonGraphic> CapsuleTop() {
    SkeletonData data;
    for (const std::string skin : {"blue", "yellow"}) {
        data.bones.push_back(
            {.name = "half", .sprite = Sprite::Named("chests/capsule_" + skin), .centre = {0, 62}, .skin = skin});
    }
    data.animations["appear"] = Appear();
    data.animations["end"] = {{"half", X, {{0, 0}, {0.6F, 420}}},
                              {"half", Y, {{0, 0}, {0.25F, 240, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}}},
                              {"half", Rotation, {{0, 0}, {0.6F, -260}}},
                              {"half", Alpha, {{0.4F, 1}, {0.6F, 0}}}};
    return Make<SkeletonGraphic>(std::move(data));
}

NodeOf<SkeletonGraphic> CapsuleBottom() {
    SkeletonData data{
        .bones = {{.name = "half", .sprite = Sprite::Named("chests/capsule_bottom"), .centre = {0, -58}}}};
    data.animations["appear"] = Appear();
    // The bottom rocks and then squashes for 1.2 s without leaving its place, so it can be played
    // again for each further reward.
    data.animations["end2"] = {{"half", Rotation, {{0, 0}, {0.3F, 0}, {0.45F, 9}, {0.6F, -9}, {0.75F, 6}, {0.9F, 0}}},
                               {"half", ScaleY, {{0.8F, 1}, {0.95F, 0.8F}, {1.2F, 1, Ease::OutBack}}}};
    return Make<SkeletonGraphic>(std::move(data));
}

}  // namespace glintrove
