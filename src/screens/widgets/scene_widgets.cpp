/*
 * Small independent widgets for scenes: a scene-changing button, a player's score card, a
 * short-lived bouncing star, a button that reports its state and a filter for typed characters.
 * They share no state; each works through the object it sits on or the labels bound to it.
 */
#include "screens/widgets/scene_widgets.h"

#include <locale>

#include "app/states/game_state_init.h"
#include "app/states/game_state_manager.h"
#include "core/routines/component_routines.h"
#include "engine/animation/animator.h"
#include "match/net/net_session.h"
#include "ui/kit/kit.h"

namespace glintrove {

void LoadSceneOnClick::LoadScene() const {
    GameStateManager* states = GameStateManager::Existing();
    // The menu goes through the state manager when there is one, so that the game state changes
    // along with the scene. Without a manager it loads like any other scene, and an empty name
    // does nothing.
    if (states && sceneName == MENU_SCENE) return states->LoadMenuAndEnter<GameState_Init>();
    if (!sceneName.empty()) Shared<World>().LoadScene(sceneName);
}

Node PlayerInfoController::View(PlayerInfoController& controller) {
    return Card().Size(560, 170).Add(
        NameLabel(Heading()).Size(500, 60).At(0, 38).Bind(FIELD(controller.name)),
        Row(14, Icon("icons/trophy", 48), Text().Bind(FIELD(controller.wins)), Icon("icons/face_cry", 48),
            Text().Bind(FIELD(controller.loss)), Icon("kit/star", 48), Text().Bind(FIELD(controller.score)))
            .At(0, -32));
}

void PlayerInfoController::SetPlayerInfo(const std::string& playerName, int32_t winCount, int32_t lossCount,
                                         int32_t points) {
    name->text = Literal(playerName);
    wins->text = std::to_string(winCount);
    loss->text = std::to_string(lossCount);
    score->text = std::to_string(points);
}

Node BouncingIcon::View(BouncingIcon& icon) {
    // Grows from nothing to 1.3, dips to 0.9 and settles at full size after half a second.
    const auto bounce = AnimationClip().Scale({}, {{0, 0}, {0.2F, 1.3F}, {0.35F, 0.9F}, {0.5F, 1}});
    return Icon("kit/star", 96)
        .With<Animator>(AnimatorStates{{.name = "Bounce", .clip = bounce, .trigger = "bounce"}})
        .Bind(icon.anim);
}

void BouncingIcon::Start() {
    constexpr double LIFE_SECONDS = 5;
    DoAnim();
    // The icon removes itself, so whoever spawns it need not keep track of it.
    RunAfter(this, LIFE_SECONDS, [this] { GetObject().Destroy(); });
}

void BouncingIcon::DoAnim() {
    anim->SetTrigger("bounce");
}

ButtonEx::State ButtonEx::CurrentState() const {
    // The order ranks the states: disabled beats pressed, and pressed beats hovered.
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    return IsHovered() ? State::Highlighted : State::Normal;
}

void ButtonEx::LateUpdate() {
    // `exchange` stores the new state and returns the old one, so the callback runs once for a
    // change and not on every frame. A change that is undone before this point goes unreported.
    if (std::exchange(reported, CurrentState()) != CurrentState()) onStateChange(*this);
}

void ButtonEx::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

void InputFieldValidator::Awake() {
    // Installed on the input field of the same object, which then asks for each character.
    Ref(Get<InputField>())->acceptsCharacter = ValidateInput;
}

bool InputFieldValidator::ValidateInput(char32_t addedChar) {
    // Built on the first call and kept. The rules go beyond ASCII, so accented letters pass as
    // well as digits, while spaces and punctuation are refused.
    static const std::locale UNICODE_RULES("C.UTF-8");
    return std::isalnum(static_cast<wchar_t>(addedChar), UNICODE_RULES);
}

}  // namespace glintrove
