#pragma once

#include <deque>
#include <optional>

#include "engine/animation/skeleton_data.h"
#include "engine/widgets/graphic.h"

namespace glintrove {

/// Draws a skeleton with its origin on the object's pivot, and plays its animations on numbered tracks; a higher
/// track overrides a lower. An animation that has ended holds its last pose.
class SkeletonGraphic final : public Graphic {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data, const std::string& loopingAnimation = {});
    explicit SkeletonGraphic(SkeletonData data, const std::string& loopingAnimation = {});

    float timeScale = 1;
    /// Both are raised with the animation's name; `onComplete` after every cycle of a loop.
    Event<const std::string&> onStart;
    Event<const std::string&> onComplete;

    /// Replaces what the track plays and has queued.
    void SetAnimation(int track, const std::string& name, bool loop);
    /// Queues it for `delay` seconds after the end of the one before, or of that one's current cycle.
    void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Leaves the pose as it is.
    void ClearTracks() { tracks.clear(); }
    /// Empty when the track plays nothing.
    std::string CurrentAnimation(int track) const;

    void SetSkin(std::string name) { skin = std::move(name); }
    void SetToSetupPose();

    /// Where a bone's pivot is now, in the object's own space.
    Vec2 BonePosition(std::string_view name) const;

    void Update() override;
    void Draw(Painter& painter) override;

private:
    struct BonePose {
        Vec2 offset;
        Vec2 scale{1};
        float rotation = 0;
        float alpha = 1;
    };
    struct Entry {
        std::string name;
        const SkeletonAnimation* animation;
        float length;
        bool loop;
        /// By the clock of the entry before it.
        float startsAt = 0;
        float time = 0;
    };

    void ApplyTracks();
    void Apply(const BoneChannel& channel, float time);
    /// From the setup pose to the present one.
    Affine Deformation(size_t bone) const;

    std::shared_ptr<const SkeletonData> data;
    std::vector<std::optional<size_t>> parents;
    std::vector<BonePose> pose;
    std::string skin;
    /// Each queue's first entry is playing.
    std::map<int, std::deque<Entry>> tracks;
};

}  // namespace glintrove
