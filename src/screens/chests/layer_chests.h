#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Label;
class SkeletonGraphic;

/// The free chest and the golden chest: how many are ready, when the next comes, and the ways to get it sooner.
class LayerChests final : public UILayer {
public:
    Ref<Label> ticketCountText, remarkText, normalChestTimer, goldenChestTimer, gemRefillCostText;
    /// One light for each chest of a kind, and one for each ticket that the golden chest takes.
    std::vector<Ref<Object>> normalChestIndicator, goldenChestIndicator, ticketIndicator;
    /// The row of ticket lights, shown in place of the open button until there are enough.
    Ref<Object> ticketDisplay;
    Ref<Object> refillText, gemRefillButton, adRefillButton;
    Ref<Button> normalChestOpenButton, goldenChestOpenButton;
    Ref<SkeletonGraphic> normalMachine, goldenMachine;

    static Node View(LayerChests& layer);

    void OnSpawned() override;

    void OnNormalChestOpenTap();
    /// Leaves it to the server to refuse a chest that is not ready.
    void OnGoldenChestOpenTap();
    void OnAdRefillGoldenChestTap();
    void OnGemRefillGoldenChestTap();

private:
    Routine RefreshEverySecond();
    void Refresh();
    void RefillForGems();

    int64_t ticketRequired = 10;
};

}  // namespace glintrove
