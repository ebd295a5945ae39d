#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

class RubbablePicture;

/// Pies thrown onto the right-hand photo, which keep taps from the photos until the player has wiped every one off,
/// as paint is rubbed off. More pies come with each level.
class ThrowPieController final : public BaseSkillController {
public:
    static Node View(ThrowPieController& pies);
    static constexpr float LANDING_SECONDS = 0.5F;
    /// The finger's radius in pixels is a pie's area over this.
    static constexpr int RADIUS_DIVISOR = 1000;

    Template<> pieTemplate;
    Template<RubbablePicture> pieSpriteRendTemplate;
    /// At the first level.
    int pieCount = 4;
    int extraPieCountPerLv = 1;
    bool piesCreated = false;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void Update() override;

    /// The pies of this cast.
    int PiesThisCast(int level) const { return pieCount + std::max(level - 1, 0) * extraPieCountPerLv; }
    const std::vector<Vec2>& PiePositions() const { return pieLocalPositions; }
    int PiesLeft() const { return static_cast<int>(pieSpriteRends.size()); }

private:
    void ShowPie(int count);
    void CreateWipeablePies();
    void ClearPieSkeleton();

    std::vector<Ref<Object>> existingPies;
    std::vector<Ref<RubbablePicture>> pieSpriteRends;
    std::vector<Vec2> pieLocalPositions;
    RoutineHandle landing;
};

}  // namespace glintrove
