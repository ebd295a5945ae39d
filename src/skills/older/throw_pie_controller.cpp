/*
 * Throws spinning pies onto the right-hand photo, then swaps them for splats that the player rubs
 * off. `ShowPie` blocks photo input, picks the positions and starts the landing timer;
 * `CreateWipeablePies` puts a splat at each stored position, and `Update` rubs them while the
 * pointer is down. `piesCreated` separates the two phases. `SkillEnd` may come in either one and
 * gives the input back.
 */
#include "skills/older/throw_pie_controller.h"

#include "core/routines/component_routines.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "match/game_manager.h"
#include "match/photos/photo_board.h"
#include "skills/obstructions/rubbable_picture.h"
#include "skills/older/older_overlays.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node ThrowPieController::View(ThrowPieController& pies) {
    pies.pieTemplate =
        Template<>("pie", [] { return Node(Popping(Spinning(Icon("icons/skill_ThrowPie", 200), 540))); });
    pies.pieSpriteRendTemplate = Template<RubbablePicture>(
        "pieSplat", [] { return Picture("skills/pie_splat").Named("pieSplat").With<RubbablePicture>(RADIUS_DIVISOR); });
    return Group();
}

void ThrowPieController::ApplySkill(int /*skillID*/, int /*casterSeat*/, Callback<int> /*onEnd*/,
                                    float durationMultiplier, int level) {
    timeCount = OlderSkillDuration(*this, durationMultiplier);
    // A second cast starts afresh rather than adding to the first.
    ClearPieSkeleton();
    for (Ref<RubbablePicture>& pie : pieSpriteRends) pie->GetObject().Destroy();
    pieSpriteRends.clear();
    // The count grows with the level: with the default fields, level 1 throws 4 pies and level 3
    // throws 4 + 2 * 1 = 6. Levels below 1 count as 1.
    ShowPie(PiesThisCast(level));
}

void ThrowPieController::ShowPie(int count) {
    SetPhotoInputBlocked(true);
    piesCreated = false;
    pieLocalPositions.clear();
    Random& random = Shared<Random>();
    Object& photo = GameManager::Instance()->board->rightPhoto->GetObject();
    for (int pie = 0; pie < count; ++pie) {
        const Vec2 position{random.Range(-360, 350), random.Range(-310, 310)};
        Object& thrown = pieTemplate.Instantiate(&photo);
        thrown.anchoredPosition = position;
        // The position is kept apart from the thrown object, which is gone after landing, so that
        // the splat appears in the same place.
        pieLocalPositions.push_back(position);
        existingPies.emplace_back(&thrown);
    }
    // A cast during an earlier landing replaces its timer; otherwise both would fire and lay two
    // splats on each position.
    landing.Stop();
    landing = RunAfter(this, LANDING_SECONDS, [this] { CreateWipeablePies(); });
}

void ThrowPieController::CreateWipeablePies() {
    Object& photo = GameManager::Instance()->board->rightPhoto->GetObject();
    for (const Vec2& position : pieLocalPositions) {
        RubbablePicture& pie = pieSpriteRendTemplate.Instantiate(&photo);
        pie.GetObject().anchoredPosition = position;
        pieSpriteRends.emplace_back(&pie);
    }
    piesCreated = true;
    ClearPieSkeleton();
}

void ThrowPieController::ClearPieSkeleton() {
    for (Ref<Object>& pie : existingPies) Discard(pie);
    existingPies.clear();
}

void ThrowPieController::Update() {
    BaseSkillController::Update();
    const Input& input = Shared<Input>();
    // The check for an empty list also keeps `SkillEnd` below from being called again in every
    // later frame with the pointer down.
    if (!piesCreated || pieSpriteRends.empty() || !input.IsPointerDown()) return;
    // One stroke rubs every remaining splat, so overlapping ones wear off together. References
    // whose object has gone are dropped without rubbing.
    std::erase_if(pieSpriteRends, [&](const Ref<RubbablePicture>& pie) {
        if (!pie) return true;
        pie->Rub(input.Pointer());
        if (pie->IsRubbedOff()) pie->GetObject().Destroy();
        return pie->IsRubbedOff();
    });
    // Wiping off the last splat ends the skill at once, whatever time is left.
    if (pieSpriteRends.empty()) SkillEnd();
}

void ThrowPieController::SkillEnd() {
    // Also during the landing: no pie comes down after the end.
    landing.Stop();
    ClearPieSkeleton();
    SetPhotoInputBlocked(false);
    for (Ref<RubbablePicture>& pie : pieSpriteRends) {
        if (pie) pie->GetObject().Destroy();
    }
    pieSpriteRends.clear();
    pieLocalPositions.clear();
    piesCreated = false;
    BaseSkillController::SkillEnd();
}

}  // namespace glintrove
