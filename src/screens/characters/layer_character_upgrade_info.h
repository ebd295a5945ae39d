#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Image;
class Label;
class ParticleSystem;
class ShardBar;
struct DataCharacterLevel;

/// One character: its skill now and at the next level, and the upgrade. For one not yet owned, that is its unlock.
class LayerCharacterUpgradeInfo final : public UILayer {
public:
    /// Where the two level badges rest.
    static constexpr float BADGE_Y = 2;

    Ref<Image> bg, titleBar, skillTag, skillTag2;
    Ref<Label> levelText, nameText, maxLevelText, levelUpText, levelUp2Text, skillNameText, skillDescText,
        skillDesc2Text, upgradeCostText;
    Ref<ShardBar> shardBar;
    Ref<Object> characterContainer, levelUpInfoContainer, upgradeInfoContainer, level1Container, level2Container;
    Ref<ParticleSystem> upgradeGFX;
    Ref<Button> upgradeButton;

    /// Once the upgrade has been shown, or could not be had. Every spawn empties it.
    Event<bool /*isUpgraded*/> onUpgradeEnded;

    static Node View(LayerCharacterUpgradeInfo& layer);

    void OnSpawned() override;
    void Init(const std::string& id);
    void OnUpgradeTap();

protected:
    void OnClose() override;

private:
    void UpdateSkillInfo(int32_t level);
    Routine PlayUpgradeEffect();
    void MoveBadges(float y, float widthScale) const;

    Ref<Object> spawnedModel;
    std::string characterId;
    std::shared_ptr<const DataCharacterLevel> dataCharacterLevelUp;
    RoutineHandle upgrade;
};

}  // namespace glintrove
