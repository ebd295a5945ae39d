#pragma once

#include "screens/skills/ui_skill_slot.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class UISpawner;

/// What a skill's next level brings and costs. It closes by itself when there is no next level.
class LayerSkillUpgradeInfo final : public UILayer {
public:
    Ref<UISkillSlot> spawnedSkillSlot;
    Ref<Label> nameText, levelText, info1Text, info2Text, costText;
    Ref<Button> upgradeButton;
    Ref<UISpawner> spawnerSkillUpgradeResult;

    static Node View(LayerSkillUpgradeInfo& layer);

    void SetUserSkill(UserSkillPtr skill);
    void OnUpgradeTap();

private:
    void Refresh();

    UserSkillPtr userSkill;
};

}  // namespace glintrove
