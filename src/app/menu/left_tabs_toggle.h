#pragma once

#include "core/singleton.h"
#include "engine/input/pointer_handler.h"

namespace glintrove {

class Button;
class CanvasGroup;
class GameMenuUIManager;

/// The lobby's side panel. A tap on its handle opens or closes it; a drag moves it, and flips it when it has covered
/// a quarter of the way.
class LeftTabsToggle : public Singleton<LeftTabsToggle>, public DragHandler {
public:
    /// The panel, over a sheet that dims the menu while it is open.
    static Node WithDimming(GameMenuUIManager& menu);

    /// Ignored while the panel moves.
    void ToggleTab();
    /// Without a sound.
    void Collapse();
    bool IsToggled() const { return toggled; }

    void OnButtonCharacterTap();
    void OnButtonSkillsTap();
    void OnSocialUrlTap();

    void Update() override;
    void OnApplicationPause(bool isPaused) override { lerping |= isPaused; }
    void OnBeginDrag(const PointerEvent& event) override { startX = event.pressPosition.x; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The panel's x when it is closed, and when it is open.
    float beforePosX = 0, afterPosX = 0;
    bool dragMode = true;
    Ref<Object> arrow;
    Ref<CanvasGroup> darkCanvas;
    Ref<Button> leftSideTabButton, characterButton, skillsButton, friendsButton, newsButton, socialUrlButton;

private:
    static Node View(LeftTabsToggle& tabs, GameMenuUIManager& menu);

    float RestingX() const { return toggled ? afterPosX : beforePosX; }
    void LerpToPosition();

    bool toggled = false;
    bool lerping = false;
    bool dragging = false;
    float startX = 0;
};

}  // namespace glintrove
