#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/render/sprite.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

class Image;

/// Shuts two doors over the photos until the player drags the fitting key onto their padlock, or the time is up.
class LockController final : public BaseSkillController {
public:
    static Node View(LockController& lock);

    void ApplyPowerup(Callback<> onEnd) override;
    void PowerupEnd() override;

    /// Null while no keys are laid out.
    Object* AnswerKey() const;
    bool IsHoldingCorrectKey() const { return holdingKey && holdingKey == answerKey; }

    /// Both are ignored while a key is held.
    void HoverKey(Image& key);
    void ExitKey(const Image& key);

    void Update() override;

private:
    static constexpr int NUMBER_OF_KEYS = 4;

    /// Key i opens padlock i.
    static std::string LockPicture(int emblem);
    static std::string KeyPicture(int emblem);
    std::vector<std::string> ArtNames() const override;

    /// Its first child is the highlight of a held key.
    NodeOf<Image> KeyView(const Sprite& picture);

    Routine CloseDoors();
    Routine OpenDoors();
    /// Returns the left door's slide.
    Tween SlideDoors(float leftX, float rightX, float seconds);
    void StopDoors();
    void LayOutKeys();
    void RemoveKeys();

    void PickUpKey();
    void DropKey(bool isOnPadlock);
    void WrongKey();

    std::vector<Vec2> keyPossibleLocalPos;
    Ref<Image> lockImage;
    Ref<Object> lockArea;
    Ref<Object> doorParent;
    Ref<Object> leftDoor;
    Ref<Object> rightDoor;
    Ref<Object> lockHoveringEffect;
    Ref<Object> correctKeyEffect;
    Ref<Object> wrongKeyEffect;

    int selectedLockIndex = 0;
    std::vector<Ref<Object>> createdKeys;
    Ref<Image> answerKey;
    Ref<Image> hoveringKey;
    Ref<Image> holdingKey;
    Vec2 keyOriginalPos;
    RoutineHandle doorRoutine;
    RoutineHandle wrongKeyRoutine;
};

/// Tells the lock which key the pointer is over.
class LockEventTriggerHandler final : public Component, public PointerHandler {
public:
    explicit LockEventTriggerHandler(LockController& lock) : lock(&lock) {}

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    /// A key that was dropped where it lay is pressed again without being entered.
    void OnPointerDown(const PointerEvent& event) override { OnPointerEnter(event); }

private:
    Ref<LockController> lock;
};

}  // namespace glintrove
