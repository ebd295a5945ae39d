#pragma once

#include "data/config/powerup_settings.h"
#include "engine/scene/node.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Image;
class Label;

/// A power-up's card: its icon and name, and its stock, price or lock.
class UIPowerupSlot : public SimpleTableViewCell<PowerupSettings> {
public:
    /// The preference that lists the power-ups which have not been revealed yet.
    static constexpr const char* NEW_POWERUPS_KEY = "NewPowerUps";
    static constexpr float UNLOCK_SECONDS = 2.5F;

    Ref<Label> nameText, itemCount, costText, stockText;
    Ref<Image> background, icon, costIcon;
    Ref<Object> card, itemCountDisplay, costDisplay, lockedIcon, selectedBorder, unlockEffect;

    static Node View(UIPowerupSlot& slot);

    void Refresh() override;
    /// Draws the card as it is now, chosen or not. In versus, one that has not been revealed looks locked.
    void SetSelected(bool selected);
    /// Chosen, without a price or a lock, whatever the player holds.
    void ShowAsGift();
    /// The icon on its background alone, for rewards.
    void ShowAsPreview();
    /// Takes `UNLOCK_SECONDS`.
    void ShowUnlockAnimation() { StartRoutine(Unlock()); }

private:
    enum class Look { Locked, Usable, Selected };

    void ShowBare(Look look);
    Routine Unlock();
};

}  // namespace glintrove
