#pragma once

#include "app/ads/ad_helper.h"
#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

class AdButton;
class CanvasGroup;

/// After a lost solo stage: go on for gems or a video, or give up.
class LayerContinue : public LayerPrompt {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<AdButton> watchAdButton;
    /// The match writes its count-down into `timerText`.
    Ref<Label> titleText, timerText, buttonText, diamondCountText;
    Ref<Object> confirmButtonDiamondIcon, characterDefeatIconParent;
    /// Hears `Started` and then how the video ended; with `Finished` comes the transaction id.
    Callback<AdState, const std::string&> watchAdCallback;

    static Node View(LayerContinue& layer);

    void OnSpawned() override;
    void OnDespawned() override;

    /// `price` goes on the button, beside a gem.
    void PromptContinue(const std::string& title, const std::string& price, bool isFree, Callback<> onConfirm,
                        Callback<> onCancel);
    void PromptNoEnoughGems(Callback<> onConfirm, Callback<> onCancel);
    void OnWatchAd();

private:
    void OnAdEnded(AdState state, const std::optional<AdReward>& reward);
};

}  // namespace glintrove
