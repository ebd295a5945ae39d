#pragma once

#include "data/config/character_settings.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Button;
class CanvasGroup;
class Image;
class Label;
class ShardBar;

/// A card of the character list. A tap unfolds its buttons; "use" is the list's item tap.
class UICharacterThinSlot final : public SimpleTableViewCell<CharacterSettings> {
public:
    /// How much shorter than the card its body is while folded.
    static constexpr float FOLD = 196;

    Ref<Object> container, bannerContainer, levelStar, selectedTick, lockedMask;
    Ref<Image> bg, titleBar;
    Ref<Label> nameText, levelText, upgradeCostText;
    Ref<ShardBar> shardBar;
    Ref<Button> cardButton, infoButton, upgradeButton, useButton;
    Ref<CanvasGroup> buttonPanel;

    Event<UICharacterThinSlot&> onUpgradeTap, onInfoTap;

    static Node View(UICharacterThinSlot& slot);

    void Refresh() override;
    void OnDespawned() override;

    void SetSelected(bool isSelected);
    void OnSelect();
    void OnInfoTap() { onInfoTap(*this); }
    void OnUpgradeTap() { onUpgradeTap(*this); }

private:
    void ShowProgress(int32_t level);
    void KillTweens() const;
    float BottomOffset() const { return -container->sizeDelta.y; }

    Ref<Object> spawnedModel;
    bool locked = false;
};

}  // namespace glintrove
