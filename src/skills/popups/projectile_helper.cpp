/*
 * Flies an object with two tweens that share one delay, a steady one in x and a there-and-back one
 * in y.
 */
#include "skills/popups/projectile_helper.h"

namespace glintrove::ProjectileHelper {

void Launch(Object& projectile, const Object& target, float height, float duration, Callback<> onComplete,
            float delay) {
    const Object* parent = projectile.Parent();
    const Vec2 goal = parent ? parent->CanvasToLocal(target.CanvasPosition()) : target.CanvasPosition();
    projectile.MoveXTo(goal.x - projectile.LocalPosition().x, duration)
        .Relative()
        .Eased(Ease::Linear)
        .Delay(delay)
        .OnComplete(std::move(onComplete));
    // Two loops of half the duration fill the flight: for 0.5 s, 0.25 s out and 0.25 s back.
    projectile.MoveYTo(height, duration / 2).Relative().Eased(Ease::OutQuad).Loops(2, LoopType::Yoyo).Delay(delay);
}

}  // namespace glintrove::ProjectileHelper
