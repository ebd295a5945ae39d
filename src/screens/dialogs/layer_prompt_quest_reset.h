#pragma once

#include "screens/dialogs/layer_refill_offer.h"

namespace glintrove {

/// Offers a new set of daily missions.
class LayerPromptQuestReset : public LayerRefillOffer {
public:
    static Node View(LayerPromptQuestReset& layer);
    void OnSpawned() override;

    /// `onConfirm` runs after a video, however it ends; `onCancel` after a purchase or a tap on the close button.
    void Prompt(Callback<> onConfirm = {}, Callback<> onCancel = {}) {
        SetCallbacks(std::move(onConfirm), std::move(onCancel));
    }

private:
    void OnWatchAd() override;
    void OnBought() override { OnCancelTap(); }
};

}  // namespace glintrove
