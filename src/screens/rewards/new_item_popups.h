#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;
class ParticleSystem;
class UIPowerupSlot;
class UISpawner;
struct Reward;

/// A pop-up that announces something received. With nothing to show, it closes at the end of the frame.
class LayerPopNewItem : public UILayer {
public:
    Ref<Object> closeButton;

protected:
    /// The close button comes a moment late, so that a tap meant for the screen before does not hit it.
    void RevealCloseButton();
    void CloseAfterFrame();
};

class LayerPopNewReward final : public LayerPopNewItem {
public:
    Ref<UISpawner> spawnerRewardBanner;

    static Node View(LayerPopNewReward& layer);

    void ShowReward(const Reward& reward);
    void Despawn() override;
};

class LayerPopNewCharacter final : public LayerPopNewItem {
public:
    Ref<Object> content, modelParent;
    Ref<Label> nameText;
    Ref<ParticleSystem> effect;

    static Node View(LayerPopNewCharacter& layer);

    void ShowCharacter(const std::string& characterID);
    void Despawn() override;
};

/// Announces a power-up.
class LayerPopNewSkill final : public LayerPopNewItem {
public:
    Ref<Object> content;
    Ref<UIPowerupSlot> powerupSlot;
    Ref<Label> nameText, descText;
    Ref<ParticleSystem> effect;

    static Node View(LayerPopNewSkill& layer);

    void ShowSkill(const std::string& skillID);
};

}  // namespace glintrove
