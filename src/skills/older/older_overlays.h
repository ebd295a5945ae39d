#pragma once

#include "engine/animation/tween.h"
#include "match/photos/hunting_photo_controller.h"
#include "skills/base_skill_controller.h"
#include "skills/effect_multiplier.h"

namespace glintrove {

class CanvasGroup;

// The older skills that go by level. Each starts with `ApplySkill`, stays until `SkillEnd`, and changes only the
// screen of its own client. Their effect time is the first entry of `skillSettings->effectDurationList` times the
// multiplier. `SkillEnd` also ends whatever of theirs is still to come.

/// The seconds that an older skill lasts at that multiplier.
float OlderSkillDuration(const BaseSkillController& skill, float durationMultiplier);

/// Rain over the right-hand photo.
class RainController final : public BaseSkillController {
public:
    static Node View(RainController& rain);
    Template<> rainTemplate;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void ShowRain();
    void ClearRain();
    size_t RainCount() const { return existingRains.size(); }

private:
    std::vector<Ref<Object>> existingRains;
};

/// One figure that runs across its panel, and starts over near the far side.
class RunningBackUnitController final : public Component {
public:
    static constexpr float ARRIVAL_DISTANCE = 5;

    Vec2 startPosition, endPosition;
    bool start = false;
    /// Units a second along x; negative runs leftwards.
    float speed = 0;

    void Setup(const std::string& sprite, Vec2 from, Vec2 to, float unitsPerSecond);
    void Update() override;
};

/// Waves of running figures across a panel: its own object, whose children they are.
class RunningBackController final : public BaseSkillController {
public:
    static Node View(RunningBackController& running);
    static constexpr float SPEED = 500;

    int unitsPerWave = 3;
    int totalWave = 5;
    std::string runningBackSprite = "icons/runner";
    Template<RunningBackUnitController> runningUnit;
    Ref<CanvasGroup> canvasGroup;
    int waveCount = 0;
    float interval = 1;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void ShowRunningBack(float durationMultiplier);
    void GenerateWave();

private:
    Routine StartWaves();
    RoutineHandle waves;
};

/// A doll at a random spot of the right-hand photo, which moves when a photo is cleared.
class AnnoyingDollController final : public BaseSkillController {
public:
    static Node View(AnnoyingDollController& doll);
    Template<> dollTemplate;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void ShowDoll();
    void ClearDoll();
    const std::vector<Ref<Object>>& Dolls() const { return existingDolls; }

private:
    void OnPhotoEvent(HuntingPhotoEvent event, HuntingPhotoController* photo);

    std::vector<Ref<Object>> existingDolls;
    /// The photo that the handler is on.
    Ref<HuntingPhotoController> listenedPhoto;
};

/// The right-hand photo mirrored left to right, and the hit players' icons with it.
class LRFlipController final : public BaseSkillController {
public:
    static Node View(LRFlipController& flip);
    static constexpr float WARNING_SECONDS = 0.8F;
    static constexpr float TURN_SECONDS = 1;

    Ref<Object> rightPhotoTransform;
    Template<> flipEffect;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void ShowActivatingEffect(int slot) override;
    void RemoveActivatingEffect(int slot) override;
    void ShowFlipEffect(float durationMultiplier);

private:
    Routine Flip();
    void TurnPhoto(float scaleX);
    void TurnIcon(int slot, float scaleX);

    Ref<Object> shownEffect;
    RoutineHandle flipping;
    Tween photoTurn;
    PerSeat<Tween> iconTurns;
};

/// A find scores with an extra multiplier while it lasts.
class BonusScoreController final : public BaseSkillController {
public:
    static Node View(BonusScoreController& bonus);
    float scoreMultipler = 1.5F;
    EffectMultiplier effect;

    void ApplySkill(int skillID, int casterSeat, Callback<int> onEnd, float durationMultiplier, int level) override;
    void SkillEnd() override;
    void ApplyEffect();

private:
    bool isApplied = false;
};

/// Turns the object tagged "image" over for five seconds, or until it is destroyed: about y, or about x.
class RotateImage : public Component {
public:
    static constexpr double SECONDS = 5;

    Ref<Object> image;
    bool rotated = false;

    void Start() override;
    void OnDestroy() override;
    void resetImage();

protected:
    explicit RotateImage(int axis) : axis(axis) {}

private:
    int axis;
    RoutineHandle reset;
};

class RotateImageHorizontal final : public RotateImage {
public:
    RotateImageHorizontal() : RotateImage(1) {}
};

class RotateImageVertical final : public RotateImage {
public:
    RotateImageVertical() : RotateImage(0) {}
};

}  // namespace glintrove
