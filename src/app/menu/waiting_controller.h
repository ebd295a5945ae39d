#pragma once

#include <array>

#include "engine/scene/node.h"

namespace glintrove {

class Animator;
class Button;
class Image;
class Label;
class PlayerPortrait;

/// The matching view, which the lobby's television zooms up into: the two players as they arrive, and a tip below.
class WaitingController : public Component {
public:
    struct Slot {
        Ref<Object> panel;
        Ref<Label> playerName;
        Ref<PlayerPortrait> portrait;
        Ref<Image> gender;
    };

    /// By screen slot; the local player is in the first.
    std::array<Slot, 2> slots;
    /// Shows in the second slot's place while that is empty.
    Ref<Object> searching;
    Ref<Object> screen, playerVSEffect;
    /// Its backdrop, decoded only while it is shown.
    Ref<Image> page;
    Ref<Animator> VSAnim;
    Ref<Label> tips, waitText;
    Ref<Button> CancelBtn, StartWithAIBtn;

    static Node View(WaitingController& view);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Zooms up from a place on the canvas, with the local player in seat 0.
    void ShowWaiting(const Rect& television);
    /// Zooms back down to where it came from.
    void ShowTV();
    void HideCancelButton() { canCancel = false; }

private:
    void SetViews();
    Routine ShowTips();
    Routine PlayVS();

    Rect origin;
    bool isOpen = false;
    bool canCancel = false;
    bool isFull = false;
};

}  // namespace glintrove
