/*
 * Runs the matching view from its zoom up out of a rectangle to its zoom back into it. ShowWaiting
 * opens the view, SetViews refills the seats each time the waiting room reports a change, and the
 * moment both seats are taken starts the versus effect. `isOpen` guards SetViews and ShowTV, so a
 * seat change that arrives while the view is closed or zooming away is ignored.
 */
#include "app/menu/waiting_controller.h"

#include "app/menu/menu_matchmaking.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/config/character_settings.h"
#include "data/tables/data_texts.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/text/rich_text.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "match/net/player_id_reorder.h"
#include "screens/friends/player_portrait.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float ZOOM_SECONDS = 0.35F;
constexpr float MUSIC_FADE_SECONDS = 0.5F;
constexpr double VS_SECONDS = 1.6;
constexpr double TIP_SECONDS = 3;
constexpr int TIP_COUNT = 7;

// The scale at which the canvas-sized screen just covers the rectangle: one half as wide and a
// quarter as high as the canvas gives {0.5, 0.25, 1}.
Vec3 ScaleOf(const Rect& rect) {
    return {rect.Size() / CANVAS.Size(), 1};
}

}  // namespace

void WaitingController::Awake() {
    Shared<WaitingRoom>().seatsChanged.Add({this, &WaitingController::SetViews});
}

void WaitingController::OnEnable() {
    if (page) page->sprite = Sprite::Named("kit/page");
}

void WaitingController::OnDisable() {
    if (page) page->sprite = {};
}

void WaitingController::Update() {
    // While the screen is zooming, both buttons stay hidden and the Escape key is ignored as well.
    const bool offersChoices = canCancel && !Tween::IsTweening(screen);
    CancelBtn->SetActive(offersChoices);
    StartWithAIBtn->SetActive(offersChoices && Net().IsMasterClient());
    waitText->text = canCancel ? MenuMatchmaking::WaitText() : "";
    if (offersChoices && Shared<Input>().WasPressed(Key::Escape)) CancelBtn->onClick();
}

void WaitingController::ShowWaiting(const Rect& television) {
    origin = television;
    isOpen = true;
    isFull = false;
    canCancel = TutorialManager::IsTutorStepCompleted(TutorStep::Step_VersusMenu) &&
                TutorialManager::IsTutorStepCompleted(TutorStep::Step_VersusInGame);
    // The tips loop has no end of its own, so one left from an earlier opening would write to the
    // same label as the new one. A versus routine cut short here cannot hide its effect, which is
    // why that is hidden below.
    StopAllRoutines();
    SetActive(true);
    playerVSEffect->SetActive(false);

    // A zoom back that is still under way would otherwise end by deactivating the view that has
    // just been opened again.
    Tween::KillAllOf(screen);
    screen->anchoredPosition = origin.Centre();
    screen->localScale = ScaleOf(origin);
    screen->MoveTo({}, ZOOM_SECONDS);
    screen->ScaleTo(1, ZOOM_SECONDS);

    GlobalGameController::GetInstance()->SetUser(0, User::Current());
    SetViews();
    StartRoutine(ShowTips());
}

void WaitingController::ShowTV() {
    // A second call, or one before the view was opened, does nothing.
    if (!std::exchange(isOpen, false)) return;
    canCancel = false;
    Tween::KillAllOf(screen);
    screen->MoveTo(origin.Centre(), ZOOM_SECONDS);
    screen->ScaleTo(ScaleOf(origin), ZOOM_SECONDS).OnComplete({this, [this] { SetActive(false); }});
}

void WaitingController::SetViews() {
    if (!isOpen) return;
    PlayerIDReorder::Reset();
    int filled = 0;
    for (int index = 0; index < std::ssize(slots); ++index) {
        const Slot& slot = slots[index];
        const auto user =
            index == 0 ? User::Current()
                       : GlobalGameController::GetInstance()->GetUser(PlayerIDReorder::GetPlayerIndexForIndex(index));
        // A guest still sits in seat 0 until the host has said who does.
        const bool isTaken = user && !user->id.empty() && (index == 0 || user->id != User::Current()->id);
        slot.panel->SetActive(isTaken);
        if (!isTaken) continue;
        ++filled;
        slot.playerName->text = index == 0 ? DataTexts::GetTextForKey("me") : Literal(user->name);
        slot.portrait->Show(user->character ? user->character->id : "");
        slot.gender->sprite = Sprite::Named(user->gender == User::GENDER::MALE ? "icons/boy" : "icons/girl");
    }
    // The effect starts on the change from not full to full. Going from one player to two plays
    // it, a further seat change with both present does not, and a player leaving and another
    // arriving plays it again.
    const bool wasFull = std::exchange(isFull, filled == std::ssize(slots));
    searching->SetActive(!isFull);
    if (isFull && !wasFull) StartRoutine(PlayVS());
}

// Each tip is drawn independently of the last, so the same one may come up twice running.
Routine WaitingController::ShowTips() {
    while (true) {
        tips->text = DataTexts::GetTextForKey("tips_" + std::to_string(Shared<Random>().Range(1, TIP_COUNT + 1)));
        co_await Seconds(TIP_SECONDS);
    }
}

Routine WaitingController::PlayVS() {
    SoundManager* sound = SoundManager::GetInstance();
    // The fade leaves the volume down, so it is put back to 1 once the music has stopped, or later
    // music would start unheard. The callback is bound to the sound manager rather than to this
    // view, which may be closed before the fade ends.
    const Callback<> silence{sound, [sound] {
                                 sound->StopBGM();
                                 sound->SetBGMVolume(1);
                             }};
    sound->FadeOutBGM(MUSIC_FADE_SECONDS, silence);
    SoundManager::Play("WUMBLES UISFX012");
    playerVSEffect->SetActive(true);
    VSAnim->SetTrigger("play");
    co_await Seconds(VS_SECONDS);
    playerVSEffect->SetActive(false);
}

}  // namespace glintrove
