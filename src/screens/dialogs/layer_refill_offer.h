#pragma once

#include "screens/dialogs/layer_animated_prompt.h"

namespace glintrove {

class AdButton;
struct RPCResponse;

/// A dialog that offers one thing in two ways: for a video, or for gems. It takes no taps while either is under way.
class LayerRefillOffer : public LayerAnimatedPrompt {
public:
    Ref<AdButton> watchAdButton;
    Ref<Button> buyButton;
    Ref<Label> gemText;

protected:
    /// The two buttons, for the view. `verb` goes on the one that buys.
    Node Choices(NodeOf<Label> verb);
    /// Sets the buttons up for a showing. Without the product, or the gems for it, nothing can be bought; a placement
    /// without a view timer offers no video.
    void Offer(std::string product, const std::string& placement);
    void BuyWithGems();

    virtual void OnWatchAd() = 0;
    virtual void OnBought() = 0;

private:
    bool CanAfford() const;
    void OnTraded(const RPCResponse& response);

    std::string productKey;
};

}  // namespace glintrove
