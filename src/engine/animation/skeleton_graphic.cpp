/*
 * Plays queued animations on tracks and draws the bones as they pose them. `Update` advances the
 * first entry of each queue, `ApplyTracks` rebuilds `pose` from the setup pose, and `Draw` and
 * `BonePosition` derive transforms from it on demand. `pose`, `parents` and the skeleton's bones
 * share their indices, so the three must stay equally long. A queue in `tracks` is never empty,
 * which is why `front` is called without a check.
 */
#include "engine/animation/skeleton_graphic.h"

#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace glintrove {
namespace {

// Where bones share a name, the first one is found.
std::optional<size_t> FindBone(const std::vector<Bone>& bones, std::string_view name) {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? std::nullopt : std::optional<size_t>(bone - bones.begin());
}

/// Each bone's parent, leaving out a link that would close a ring.
std::vector<std::optional<size_t>> LinkBones(const std::vector<Bone>& bones) {
    std::vector<std::optional<size_t>> parents(bones.size());
    for (size_t index = 0; index < bones.size(); ++index) {
        if (bones[index].parent.empty()) continue;
        const std::optional<size_t> parent = FindBone(bones, bones[index].parent);
        // Climbs from the wanted parent through the links accepted so far. If B already hangs on
        // A, then linking A to B climbs from B to A itself, and that link is refused. The accepted
        // links thus never form a ring, and this climb always ends.
        std::optional<size_t> ancestor = parent;
        while (ancestor && ancestor != index) ancestor = parents[*ancestor];
        if (parent && !ancestor) {
            parents[index] = parent;
        } else {
            Log::Error("The bone \"{}\" cannot hang on \"{}\"", bones[index].name, bones[index].parent);
        }
    }
    return parents;
}

}  // namespace

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> skeleton, const std::string& loopingAnimation)
    : data(std::move(skeleton)), parents(LinkBones(data->bones)) {
    // The pose must have its entries before an animation can write to them.
    SetToSetupPose();
    if (!loopingAnimation.empty()) SetAnimation(0, loopingAnimation, true);
}

SkeletonGraphic::SkeletonGraphic(SkeletonData skeleton, const std::string& loopingAnimation)
    : SkeletonGraphic(std::make_shared<const SkeletonData>(std::move(skeleton)), loopingAnimation) {}

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    tracks.erase(track);
    AddAnimation(track, name, loop);
}

void SkeletonGraphic::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const auto animation = data->animations.find(name);
    // This check comes before `tracks[track]`, which would otherwise leave an empty queue behind.
    if (animation == data->animations.end()) {
        Log::Error("The skeleton has no animation \"{}\"", name);
        return;
    }
    float length = 0;
    for (const BoneChannel& channel : animation->second) length = std::max(length, channel.curve.Length());

    std::deque<Entry>& queue = tracks[track];
    if (!queue.empty()) {
        const Entry& last = queue.back();
        // Counts the cycles up to the end of the current one. A loop of 2 seconds that stands at 5
        // gives floor(2.5) + 1 = 3 cycles, so the next entry starts at 6 plus the delay.
        const float cycles = last.loop && last.length > 0 ? std::floor(last.time / last.length) + 1 : 1;
        delay += cycles * last.length;
    }
    queue.push_back({name, &animation->second, length, loop, delay});
    // A later entry waits for `Update` to bring it to the front; only the first starts at once.
    if (queue.size() > 1) return;
    onStart(name);
    ApplyTracks();
}

std::string SkeletonGraphic::CurrentAnimation(int track) const {
    const auto queue = tracks.find(track);
    return queue == tracks.end() ? "" : queue->second.front().name;
}

void SkeletonGraphic::SetToSetupPose() {
    pose.clear();
    for (const Bone& bone : data->bones) pose.push_back({.alpha = bone.alpha});
}

Vec2 SkeletonGraphic::BonePosition(std::string_view name) const {
    const std::optional<size_t> bone = FindBone(data->bones, name);
    return bone ? Deformation(*bone)(data->bones[*bone].pivot) : Vec2();
}

void SkeletonGraphic::Update() {
    // Handlers may change the tracks, so they are told once all have moved on.
    std::vector<std::string> completed;
    std::vector<std::string> started;
    for (auto& [number, queue] : tracks) {
        Entry& entry = queue.front();
        const float before = std::exchange(entry.time, entry.time + Time::Delta() * timeScale);
        // The end of the cycle in which the frame began: for a length of 2 and a clock at 3.9,
        // ceil(1.95) * 2 = 4. The lower bound of 1 keeps a clock at 0 from yielding an end of 0.
        const float end = entry.loop && entry.length > 0
                              ? std::max(1.0F, std::ceil(before / entry.length)) * entry.length
                              : entry.length;
        // A clock that stops exactly on the end is reported in the next frame, since `end <
        // entry.time` is strict while `before <= end` is not. So no end is told twice.
        if (before <= end && end < entry.time) completed.push_back(entry.name);
        if (queue.size() > 1 && entry.time > queue[1].startsAt) {
            // The new entry's clock starts from 0, and `startsAt` is compared with the clock of
            // the entry that leaves.
            queue.pop_front();
            started.push_back(queue.front().name);
        }
    }
    ApplyTracks();
    for (const std::string& name : completed) onComplete(name);
    for (const std::string& name : started) onStart(name);
}

void SkeletonGraphic::ApplyTracks() {
    // Returning before the reset is what lets `ClearTracks` keep the pose.
    if (tracks.empty()) return;
    // Without the reset, a property that the last animation moved and this one does not would stay
    // where it was.
    SetToSetupPose();
    // The map goes through track numbers in ascending order, so higher tracks write last and win.
    for (const auto& [number, queue] : tracks) {
        const Entry& entry = queue.front();
        // An entry that does not loop runs on past its length, where its curves stay level.
        const float time = entry.loop && entry.length > 0 ? std::fmod(entry.time, entry.length) : entry.time;
        for (const BoneChannel& channel : *entry.animation) Apply(channel, time);
    }
}

void SkeletonGraphic::Apply(const BoneChannel& channel, float time) {
    const float value = channel.curve.At(time);
    // Values replace what is there instead of adding to it, and they reach all bones of that name.
    for (size_t index = 0; index < pose.size(); ++index) {
        if (data->bones[index].name != channel.bone) continue;
        BonePose& bone = pose[index];
        switch (channel.property) {
            case BoneProperty::X: bone.offset.x = value; break;
            case BoneProperty::Y: bone.offset.y = value; break;
            case BoneProperty::Rotation: bone.rotation = value; break;
            case BoneProperty::Scale: bone.scale = Vec2(value); break;
            case BoneProperty::ScaleX: bone.scale.x = value; break;
            case BoneProperty::ScaleY: bone.scale.y = value; break;
            case BoneProperty::Alpha: bone.alpha = value; break;
        }
    }
}

// Read from right to left: the pivot moves to the origin, the bone scales and turns there, then it
// returns to the pivot plus its offset. With the pivot at x = 10 and a scale of 2, a point at 12
// goes to 2, 4 and then 14. The parent's deformation comes last and carries the bone along; the
// recursion ends because `LinkBones` lets no ring through.
Affine SkeletonGraphic::Deformation(size_t bone) const {
    const Vec2 pivot = data->bones[bone].pivot;
    const Affine own = Affine::From(pivot + pose[bone].offset, {0, 0, pose[bone].rotation}, pose[bone].scale) *
                       Affine{.origin = -pivot};
    return parents[bone] ? Deformation(*parents[bone]) * own : own;
}

void SkeletonGraphic::Draw(Painter& painter) {
    for (size_t index = 0; index < pose.size(); ++index) {
        const Bone& bone = data->bones[index];
        if (!bone.sprite || pose[index].alpha <= 0 || (!bone.skin.empty() && bone.skin != skin)) continue;
        painter.DrawQuad(bone.sprite, Rect::Around(bone.centre, bone.sprite.Size()), Deformation(index),
                         color.WithA(color.a * pose[index].alpha));
    }
}

}  // namespace glintrove
