/*
 * Runs the lock from closing doors to opening ones. Applying it blocks photo input, picks a
 * padlock and slides the doors shut, after which the keys are laid out. Key handlers report what
 * the pointer is over, and Update turns that into picking up, dragging and dropping. The fitting
 * key ends the power-up through PowerupEnd, the same way out as for any other end, and photo input
 * returns once the doors are open.
 */
#include "skills/lock/lock_controller.h"

#include "core/routines/component_routines.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "match/game_manager.h"
#include "match/photos/photo_board.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

constexpr const char* CLOSING_SOUND = "WUMBLES BATTLESFX021";
constexpr const char* OPENING_SOUND = "WUMBLES BATTLESFX024";
constexpr const char* FITTING_KEY_SOUND = "WUMBLES BATTLESFX003";
constexpr const char* WRONG_KEY_SOUND = "WUMBLES BATTLESFX004";

constexpr float LEFT_OPEN_X = -1450;
constexpr float RIGHT_OPEN_X = 1650;
constexpr float LEFT_SHUT_X = -478;
constexpr float RIGHT_SHUT_X = 480;
constexpr float CLOSING_SECONDS = 0.5F;
constexpr float SECONDS_BEFORE_OPENING = 0.6F;
constexpr float OPENING_SECONDS = 0.8F;

constexpr float KEY_APPEARING_SECONDS = 0.4F;
constexpr float KEY_VANISHING_SECONDS = 0.3F;
constexpr float KEY_LIFT_SECONDS = 0.2F;
constexpr float HELD_KEY_SCALE = 1.2F;
constexpr float WRONG_KEY_SECONDS = 1;

void ShowHeld(Object& key, bool isHeld) {
    // Ends a growth still under way, so a key grabbed while appearing goes straight to its held
    // size.
    Tween::KillAllOf(&key);
    key.ScaleTo(isHeld ? HELD_KEY_SCALE : 1, KEY_LIFT_SECONDS);
    key.Child(0).SetActive(isHeld);
}

}  // namespace

void LockController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    SoundManager::Play(CLOSING_SOUND);
    SetPhotoInputBlocked(true);
    // An earlier run may still be opening its doors. Its routine would hide the doors and unblock
    // the photos in the middle of this run.
    StopDoors();
    RemoveKeys();
    for (Object* effect : {correctKeyEffect.Get(), wrongKeyEffect.Get(), lockHoveringEffect.Get()})
        effect->SetActive(false);

    doorParent->SetParent(&GameManager::Instance()->board->GetObject());
    doorParent->SetActive(true);
    selectedLockIndex = Shared<Random>().Range(0, NUMBER_OF_KEYS);
    lockImage->sprite = Sprite::Named(LockPicture(selectedLockIndex));
    doorRoutine = StartRoutine(CloseDoors());
}

void LockController::PowerupEnd() {
    // Read before the base call, so that a change of the flag there cannot hide that the lock was
    // running. If it was not, doors and keys are left alone.
    const bool wasLocked = isExisting;
    BaseSkillController::PowerupEnd();
    if (!wasLocked) return;
    StopDoors();
    RemoveKeys();
    lockHoveringEffect->SetActive(false);
    correctKeyEffect->SetActive(true);
    doorRoutine = StartRoutine(OpenDoors());
}

Routine LockController::CloseDoors() {
    leftDoor->anchoredPosition = {LEFT_OPEN_X, 0};
    rightDoor->anchoredPosition = {RIGHT_OPEN_X, 0};
    // The padlock overhangs its door, and would otherwise show beside one that is out of sight.
    lockArea->localScale = Vec3(0);
    lockArea->ScaleTo(1, CLOSING_SECONDS);
    co_await SlideDoors(LEFT_SHUT_X, RIGHT_SHUT_X, CLOSING_SECONDS);
    // Keys come after the doors have met, so AnswerKey stays null for the 0.5 seconds of closing.
    LayOutKeys();
}

Routine LockController::OpenDoors() {
    co_await Seconds(SECONDS_BEFORE_OPENING);
    SoundManager::Play(OPENING_SOUND);
    lockArea->ScaleTo(0, OPENING_SECONDS);
    co_await SlideDoors(LEFT_OPEN_X, RIGHT_OPEN_X, OPENING_SECONDS);
    doorParent->SetActive(false);
    // Photo input comes back 1.4 seconds after the end: 0.6 of waiting and 0.8 of sliding.
    SetPhotoInputBlocked(false);
}

Tween LockController::SlideDoors(float leftX, float rightX, float seconds) {
    rightDoor->MoveXTo(rightX, seconds);
    // Both slides take the same time, so waiting for the left one covers the right one too.
    return leftDoor->MoveXTo(leftX, seconds);
}

void LockController::StopDoors() {
    // Stopping the routine also keeps an interrupted closing from laying out keys later.
    doorRoutine.Stop();
    for (const Ref<Object>& part : {leftDoor, rightDoor, lockArea}) Tween::KillAllOf(part);
}

void LockController::LayOutKeys() {
    Random& random = Shared<Random>();
    // The shuffled spots are taken from the front, so there must be at least NUMBER_OF_KEYS of
    // them.
    random.Shuffle(keyPossibleLocalPos);
    for (int place = 0; place < NUMBER_OF_KEYS; ++place) {
        const bool fits = place == NUMBER_OF_KEYS - 1;
        // The last place gets the fitting key, and the others redraw until they differ. With
        // padlock 2, a draw of 2 is repeated while 0, 1 or 3 stands. Wrong keys may share a
        // picture.
        int picture = selectedLockIndex;
        while (!fits && picture == selectedLockIndex) picture = random.Range(0, NUMBER_OF_KEYS);

        const Vec2 position = keyPossibleLocalPos[place];
        Image& key =
            Instantiate(KeyView(Sprite::Named(KeyPicture(picture))).At(position.x, position.y).Scale(0), doorParent);
        key.GetObject().ScaleTo(1, KEY_APPEARING_SECONDS);
        createdKeys.emplace_back(&key.GetObject());
        if (fits) answerKey = &key;
    }
}

void LockController::RemoveKeys() {
    for (const Ref<Object>& key : std::exchange(createdKeys, {})) {
        // The handler goes first, so that a shrinking key can no longer report itself as hovered.
        key->Get<LockEventTriggerHandler>()->RemoveNow();
        Tween::KillAllOf(key);
        key->ScaleTo(0, KEY_VANISHING_SECONDS).OnComplete({key.Get(), &Object::Destroy});
    }
    answerKey = hoveringKey = holdingKey = nullptr;
}

Object* LockController::AnswerKey() const {
    return answerKey ? &answerKey->GetObject() : nullptr;
}

void LockController::HoverKey(Image& key) {
    if (!holdingKey) hoveringKey = &key;
}

void LockController::ExitKey(const Image& key) {
    // The pointer may enter a second key before it leaves the first. The late exit must not clear
    // the newer one.
    if (!holdingKey && hoveringKey == &key) hoveringKey = nullptr;
}

void LockController::Update() {
    BaseSkillController::Update();
    const Input& input = Shared<Input>();
    if (hoveringKey && input.Touch() == TouchPhase::Began) PickUpKey();
    if (!holdingKey) return;

    const bool isOnPadlock = lockArea->ContainsCanvasPoint(input.Pointer());
    lockHoveringEffect->SetActive(isOnPadlock && input.IsPointerDown());
    if (input.IsPointerDown()) {
        holdingKey->GetObject().SetCanvasPosition(input.Pointer());
    } else {
        // Letting go over the padlock counts as a try only if the touch ended normally. Otherwise
        // the key just goes back.
        DropKey(isOnPadlock && input.Touch() == TouchPhase::Ended);
    }
}

void LockController::PickUpKey() {
    holdingKey = hoveringKey;
    Object& key = holdingKey->GetObject();
    // Saved before Update moves the key to the pointer, which happens in the same frame.
    keyOriginalPos = key.anchoredPosition;
    key.SetAsLastSibling();
    ShowHeld(key, true);
}

void LockController::DropKey(bool isOnPadlock) {
    if (isOnPadlock && IsHoldingCorrectKey()) {
        SoundManager::Play(FITTING_KEY_SOUND);
        PowerupEnd();
        // PowerupEnd has removed the keys and emptied holdingKey, so the lines below must not run.
        return;
    }
    if (isOnPadlock) WrongKey();
    holdingKey->GetObject().anchoredPosition = keyOriginalPos;
    ShowHeld(holdingKey->GetObject(), false);
    holdingKey = hoveringKey = nullptr;
}

void LockController::WrongKey() {
    SoundManager::Play(WRONG_KEY_SOUND);
    wrongKeyEffect->SetActive(true);
    // Restarts the countdown, so a second wrong key after 0.6 seconds still shows the cross for a
    // full second.
    wrongKeyRoutine.Stop();
    wrongKeyRoutine = RunAfter(this, WRONG_KEY_SECONDS, [this] { wrongKeyEffect->SetActive(false); });
}

void LockEventTriggerHandler::OnPointerEnter(const PointerEvent&) {
    lock->HoverKey(*Get<Image>());
}

void LockEventTriggerHandler::OnPointerExit(const PointerEvent&) {
    lock->ExitKey(*Get<Image>());
}

}  // namespace glintrove
