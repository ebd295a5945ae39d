#pragma once

#include "screens/powerups/powerup_picks.h"
#include "screens/powerups/ui_powerup_slot.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Animator;
class Button;
class LabelValueChanger;
struct RPCResponse;

/// Choosing the power-ups for a versus match: first any number of buffs, then as many active ones as there are slots.
/// Those taken from stock are chosen again the next time.
class LayerPowerupSelection : public UILayer {
public:
    static constexpr int SLOT_COUNT = 3;

    Ref<Button> closeButton, playButton;
    Ref<Label> descText, playButtonText, noticeText;
    Ref<Animator> noticeAnimator;
    Ref<Object> passiveSelection, activeSelection;
    Ref<TableViewBase> tableViewBuff, tableViewActive;
    Ref<LabelValueChanger> gemCount, coinCount;
    std::vector<Ref<Image>> selectedSlotIcons;
    /// Each is moved onto the slot that it locks.
    Ref<Object> lockedByChannelDisplay, lockedByPurchaseDisplay;
    /// Up while new power-ups are being revealed.
    Ref<Object> raycastBlocker;
    /// Set by whoever opens the screen. It runs once the choice is stored on the current user.
    Callback<> onPlayTapped;

    static Node View(LayerPowerupSelection& layer);

    void Awake() override;
    void OnSpawned() override;
    void InitForNormal() const;
    void InitForPrivate() const;

    void SwitchToBuffSelection() { SwitchTo(false); }
    void SwitchToActiveSelection() { SwitchTo(true); }
    void OnPlayTap();
    void OnBackTap();
    void OnAddGemTap() { LeaveForShop("credit_shop"); }
    void OnAddCoinTap() { LeaveForShop("coin_shop"); }
    void OnBuySlotTap();
    void OnChannelLockTap();

private:
    using DataSource = SimpleTableViewDataSource<UIPowerupSlot>;

    DataSource& AddDataSource(TableViewBase& tableView, bool listsActive);
    void SwitchTo(bool active);
    void AutoSelectPowerups();
    Routine RevealNewPowerups(Ref<DataSource> source);
    void OnItemTap(UIPowerupSlot& cell);
    void Choose(const DataPowerup& powerup);
    void LeaveForShop(const std::string& page);
    void RefreshTotals();
    void RefreshSelectedActiveSlots();
    void BuySlot();
    void OnSlotTraded(const RPCResponse& response);

    Ref<DataSource> dataSourceBuff, dataSourceActive;
    PowerupPicks picks;
    RoutineHandle reveal;
    bool isSelectingActivePowerups = false;
    bool isBuyingSlot = false;
};

}  // namespace glintrove
