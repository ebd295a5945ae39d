/*
 * Steers a burst of particles to a target on the canvas. `Play` restarts the burst and the pull,
 * and `Update` then sets each particle's velocity anew from its distance and the growing pull. The
 * first arrival of a burst refreshes the player's status.
 */
#include "screens/chests/particle_motion_controller.h"

#include <utility>

#include "app/menu/game_menu_ui_manager.h"
#include "engine/animation/particle_system.h"

namespace glintrove {

namespace {

constexpr float FIRST_PULL = 0.1F;
// Added once per `Update`. From 0.1 the pull is 0.25 on the first frame, a factor of -0.75 that
// drives particles away; it reaches about 1 on the sixth and attracts from the seventh.
constexpr float PULL_GAIN_PER_FRAME = 0.15F;
/// Half a world unit.
constexpr float ARRIVAL_DISTANCE = 54;

}  // namespace

Node ParticleMotionController::View(ParticleMotionController& flight) {
    return Make<ParticleSystem>(ParticleSettings{.sprites = {Sprite()},
                                                 .burst = 14,
                                                 .area = {240, 240},
                                                 .lifetime = {2},
                                                 .size = {56, 76},
                                                 .playsOnEnable = false})
        .Bind(flight.partSys);
}

void ParticleMotionController::Play() {
    time = FIRST_PULL;
    callRefresh = false;
    // The view starts with an empty sprite, so the picture has to be put in before the burst.
    partSys->settings.sprites = {particleMat};
    partSys->Clear();
    partSys->Play();
}

void ParticleMotionController::RefreshStatus() {
    if (GameMenuUIManager* const menu = GameMenuUIManager::Instance()) menu->RefreshPlayerStatus();
}

void ParticleMotionController::Update() {
    if (!partSys->IsPlaying() || !TargetPosition) return;
    time += PULL_GAIN_PER_FRAME;
    // Worked out anew each frame, in the particles' own space, so a moving target is followed.
    const Vec2 target = GetObject().CanvasToLocal(TargetPosition->CanvasPosition());
    for (ParticleSystem::Particle& particle : partSys->particles) {
        const Vec2 way = target - particle.position;
        particle.velocity = way * (time - 1);
        if (glm::length(way) >= ARRIVAL_DISTANCE) continue;
        // An arrived particle turns transparent and stays in the list being walked.
        particle.color.a = 0;
        if (!std::exchange(callRefresh, true)) RefreshStatus();
    }
}

}  // namespace glintrove
