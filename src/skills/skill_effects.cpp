/*
 * Composes the animated picture of a hit and gives any node a limited stay in the scene.
 */
#include "skills/skill_effects.h"

#include "engine/animation/timeline.h"
#include "match/hud/match_effects.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node HitEffect(const std::string& sprite, Color color) {
    const Node ring = Picture("fx/ring").Tint(color);
    const Node picture = Picture(sprite);
    // The ring grows from 0.5 to 3.4 times its size by 0.6 s and fades from 0.2 s on, so it
    // vanishes just as it reaches full width.
    return Group(Glow(color, 760), ring, SparkleBurst(26, color, 1300), picture)
        .With<Timeline>(AnimationClip()
                            .Scale(picture, {{0, 0.2F}, {0.25F, 1.15F, Ease::OutBack}, {1.5F, 1}})
                            .Rotation(picture, {{0.2F, 0}, {0.28F, -12}, {0.4F, 9}, {0.52F, -5}, {0.64F, 0}})
                            .Scale(ring, {{0, 0.5F}, {0.6F, 3.4F, Ease::OutCubic}})
                            .Alpha(ring, {{0.2F, 1}, {0.6F, 0}})
                            .Alpha({}, {{1, 1}, {1.5F, 0}}));
}

void ShowBriefly(const Node& node, Object* parent, float seconds) {
    Object& object = Instantiate(node, parent);
    // The tween changes nothing; it serves as a timer whose end destroys the object.
    Tween::Number(&object, 0, 1, seconds, [](float) {}).OnComplete({&object, &Object::Destroy});
}

}  // namespace glintrove
