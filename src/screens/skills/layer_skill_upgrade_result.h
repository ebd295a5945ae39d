#pragma once

#include "screens/skills/ui_skill_slot.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class ParticleSystem;

/// Buys a skill's next level and makes a show of it. A refusal closes it.
class LayerSkillUpgradeResult final : public UILayer {
public:
    Ref<Button> closeButton;
    Ref<Label> nameText, descText, progressText;
    Ref<Image> progressBarMask;
    Ref<UISkillSlot> spawnedSkillSlot;
    Ref<ParticleSystem> effect;

    static Node View(LayerSkillUpgradeResult& layer);

    void OnSpawned() override;
    /// The back key waits for the close button, so that the screens beneath never offer a level that is being bought.
    bool OnCloseTap() override;

    /// `skill` has a next level.
    void UpgradeSkill(const UserSkillPtr& skill);

private:
    Routine StartUpgradeSequence();
    Routine SkillUpgradedSequence();
    void ShowSkill(UserSkillPtr skill);
    void ShowShards(float unspentShare) const;

    UserSkillPtr userSkill;
    int64_t hasItemCount = 0, requireItemCount = 0;
};

}  // namespace glintrove
