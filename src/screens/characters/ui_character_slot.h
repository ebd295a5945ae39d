#pragma once

#include "data/config/character_settings.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Button;
class Label;

/// A plain card of a character: its banner and name, under a lock until the player owns it.
class UICharacterSlot final : public SimpleTableViewCell<CharacterSettings> {
public:
    Ref<Object> bannerContainer, selectedBorder, lockedMask;
    Ref<Label> nameText, lockedText;
    Ref<Button> useButton;

    Event<const CharacterSettings&> onUseTapped;

    static Node View(UICharacterSlot& slot);

    void Refresh() override;
    void SetSelected(bool isSelected) const { selectedBorder->SetActive(isSelected); }
    void SetNameVisible(bool isVisible) const;
    void OnUseTap() const { onUseTapped(*item); }

private:
    Ref<Object> spawnedModel;
};

}  // namespace glintrove
