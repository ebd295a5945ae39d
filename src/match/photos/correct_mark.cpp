/*
 * Builds the mark hidden and pops it up once its piece is found. View binds the parts that Show
 * recolours and scales, so it has to run first.
 */
#include "match/photos/correct_mark.h"

#include "match/global_game_controller.h"
#include "match/hud/match_effects.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node CorrectMark::View(CorrectMark& mark) {
    constexpr float MARGIN = 0.18F;
    return Group(Group(Picture("match/mark_outline").Fill(), Picture("match/mark_ring").Fill().Bind(FIELD(mark.ring)),
                       SparkleBurst(10, WHITE).Bind(mark.sparkles))
                     .Anchors(Vec2(MARGIN), Vec2(1 - MARGIN))
                     .Bind(FIELD(mark.body))
                     .Hidden());
}

void CorrectMark::Show(int finderSlot) {
    GetObject().tag = fmt::format("FoundBySlot{}", finderSlot);
    ring->color = GlobalGameController::PLAYER_COLOR.at(finderSlot);
    sparkles->settings.colors = {WHITE, ring->color, Theme::SUN};
    body->SetActive(true);
    // Shrinks from 1.9 times its size to 1 in 0.3 seconds, dipping slightly below 1 before it
    // settles.
    body->localScale = Vec3(1.9F);
    body->ScaleTo(1, 0.3F).Eased(Ease::OutBack);
}

}  // namespace glintrove
