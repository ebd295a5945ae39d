#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/selectable.h"

namespace glintrove {

class Animator;
class Label;

/// For a button that opens a scene. Opening "MainMenu" also starts the game up afresh.
struct LoadSceneOnClick : Component {
    void LoadScene() const;

    std::string sceneName;
};

/// One player's name and record.
struct PlayerInfoController : Component {
    static Node View(PlayerInfoController& controller);

    void SetPlayerInfo(const std::string& playerName, int32_t winCount, int32_t lossCount, int32_t points);

    Ref<Label> name, wins, loss, score;
};

/// An icon that bounces once and is gone five seconds later.
struct BouncingIcon : Component {
    static Node View(BouncingIcon& icon);

    void Start() override;
    void DoAnim();

    Ref<Animator> anim;
};

/// A button that reports each change of how it should look.
class ButtonEx : public Selectable {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    State CurrentState() const;

    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override;

    Event<> onClick;
    Event<ButtonEx&> onStateChange;

private:
    State reported = State::Normal;
};

/// Lets the input field on its object take letters and digits only, of any script.
struct InputFieldValidator : Component {
    void Awake() override;

    static bool ValidateInput(char32_t addedChar);
};

}  // namespace glintrove
