/*
 * Describes two particle effects as settings, a single burst and a timed rain, and wraps each in a
 * node for the caller to place, bind or hide.
 */
#include "match/hud/match_effects.h"

#include "ui/kit/theme.h"

namespace glintrove {

NodeOf<ParticleSystem> SparkleBurst(int count, Color color, float speed) {
    ParticleSettings burst;
    burst.sprites = {Sprite::Named("fx/spark")};
    burst.colors = {color, WHITE};
    burst.burst = count;
    // The default of 420 gives speeds from 252 to 420.
    burst.speed = {speed * 0.6F, speed};
    burst.lifetime = {0.4F, 0.7F};
    burst.size = {26, 52};
    burst.drag = 3;
    burst.endScale = 0.3F;
    return Make<ParticleSystem>(burst);
}

NodeOf<ParticleSystem> Confetti() {
    ParticleSettings rain;
    rain.sprites = {Sprite::Named("fx/spark")};
    rain.colors = {Theme::SUN, Theme::ROSE, Theme::LEAF, Theme::CREAM, Color::Hex(0x6cb6ff)};
    rain.rate = 45;
    // At 45 flakes a second this makes about 135.
    rain.duration = 3;
    rain.area = {CANVAS_WIDTH, 0};
    rain.direction = {250, 290};
    rain.speed = {150, 400};
    rain.lifetime = {2, 3};
    rain.gravity = 160;
    // Lies 30 units above the top edge, so the flakes enter from outside the canvas.
    return Make<ParticleSystem>(rain).At(0, CANVAS_HEIGHT / 2 + 30);
}

}  // namespace glintrove
