#pragma once

#include "engine/render/sprite.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

class RubbablePicture;
class SkeletonGraphic;

/// Sprays paint on the right-hand photo, and keeps taps from the photos until it is rubbed off or the time is up.
class ScratchController final : public BaseSkillController {
public:
    int sprayCount = 1;

    void ApplyPowerup(Callback<> onEnd) override;
    void PowerupEnd() override;
    void Update() override;

private:
    std::vector<std::string> ArtNames() const override { return {"skills/blot", "skills/spray_can"}; }
    /// With the animations "Spray" and "Big", which ends in the shape of the blot.
    static NodeOf<SkeletonGraphic> SprayView();
    static NodeOf<RubbablePicture> BlotView();

    void ShowSpray(Vec2 position);
    void OnSprayComplete(SkeletonGraphic& spray, const std::string& animation);

    /// Holds the sprays and the blots of one cast.
    Ref<Object> paint;
    /// Those that are not yet rubbed off.
    std::vector<Ref<RubbablePicture>> blots;
    int spraysRunning = 0;
};

}  // namespace glintrove
