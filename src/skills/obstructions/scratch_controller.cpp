/*
 * Runs one cast of paint, from spray can to clean photo. ApplyPowerup starts the sprays under a
 * fresh parent object, and each spray that finishes its animations is swapped for a blot that can
 * be rubbed. Update passes the held pointer to the blots once no spray is running, and ends the
 * skill when the last blot is gone. PowerupEnd discards the parent object and lets taps through
 * again.
 */
#include "skills/obstructions/scratch_controller.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "match/game_manager.h"
#include "match/photos/photo_board.h"
#include "server/sound/sound_manager.h"
#include "skills/obstructions/rubbable_picture.h"

namespace glintrove {
namespace {

constexpr float SPRAY_SPEED = 1.5F;

/// Every later blot lies neither on top of the first nor far from it.
std::vector<Vec2> ChooseBlotPositions(int count, Random& random) {
    constexpr float NEAREST = 200;
    constexpr float FARTHEST = 400;
    std::vector<Vec2> positions;
    // Draws again until a candidate fits; the first is taken as it is. With the first at (0, 0),
    // (150, 100) is about 180 away and rejected, while (250, 0) is accepted.
    while (std::ssize(positions) < count) {
        const Vec2 candidate{random.Range(-280, 270), random.Range(-250, 250)};
        const auto isWellPlaced = [&](float distance) { return distance > NEAREST && distance < FARTHEST; };
        if (positions.empty() || isWellPlaced(glm::distance(candidate, positions.front())))
            positions.push_back(candidate);
    }
    return positions;
}

}  // namespace

void ScratchController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    SetPhotoInputBlocked(true);
    SoundManager::Play("Paint Spray");
    Discard(paint);
    paint = &Object::Create("paint", &GameManager::Instance()->board->rightPhoto->GetObject());
    blots.clear();
    // Set before the sprays start, since each finished one counts it down.
    spraysRunning = sprayCount;
    for (const Vec2& position : ChooseBlotPositions(sprayCount, Shared<Random>())) ShowSpray(position);
}

void ScratchController::PowerupEnd() {
    Discard(paint);
    blots.clear();
    SetPhotoInputBlocked(false);
    BaseSkillController::PowerupEnd();
}

void ScratchController::ShowSpray(Vec2 position) {
    SkeletonGraphic& spray = Instantiate(SprayView().At(position.x, position.y), paint);
    spray.timeScale = SPRAY_SPEED;
    spray.onComplete.Add({this, [this, &spray](const std::string& animation) { OnSprayComplete(spray, animation); }});
    // Both animations report their completion; the blot waits for the second.
    spray.SetAnimation(0, "Spray", false);
    spray.AddAnimation(0, "Big", false);
}

void ScratchController::OnSprayComplete(SkeletonGraphic& spray, const std::string& animation) {
    Object& object = spray.GetObject();
    // The spray of a cast that has just been replaced or ended lives until the end of the frame.
    if (animation != "Big" || object.Parent() != paint) return;
    blots.emplace_back(&Instantiate(BlotView().At(object.anchoredPosition.x, object.anchoredPosition.y), paint));
    object.Destroy();
    --spraysRunning;
}

void ScratchController::Update() {
    BaseSkillController::Update();
    const Input& input = Shared<Input>();
    // Rubbing waits for the last spray; otherwise clearing an early blot could empty the list and
    // end the skill while others are still to come.
    if (blots.empty() || spraysRunning > 0 || !input.IsPointerDown()) return;
    std::erase_if(blots, [&](const Ref<RubbablePicture>& blot) {
        blot->Rub(input.Pointer());
        if (blot->IsRubbedOff()) blot->GetObject().Destroy();
        // The blot can still be asked here, as a destroyed object lives until the end of the
        // frame.
        return blot->IsRubbedOff();
    });
    // Outside the erasing, because PowerupEnd clears the same list.
    if (blots.empty()) PowerupEnd();
}

}  // namespace glintrove
