/*
 * Simulates short-lived sprites on the CPU. `Begin` resets the clock and throws the burst;
 * `Update` then moves and ages the live particles, drops the expired ones and throws new ones by
 * rate; `Draw` turns what is left into quads. `isEmitting` governs only the throwing, so particles
 * already in the air go on moving after it turns false.
 */
#include "engine/animation/particle_system.h"

#include "engine/render/painter.h"
#include "engine/scene/random.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

/// The last share of its life, over which a particle fades away.
constexpr float FADING_SHARE = 0.35F;

/// A generator of their own keeps decoration from changing what the game's rules draw.
struct ParticleRandom : Random {
    float In(Between range) { return Range(range.min, range.max); }
};

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::OnEnable() {
    if (settings.playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Begin() {
    // A system that has only just begun must not throw its burst twice.
    if (!IsRunning() || (isEmitting && time == 0)) return;
    time = 0;
    isEmitting = true;
    Emit(settings.burst);
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        particle.velocity.y -= settings.gravity * seconds;
        // The exponential makes the slowing depend on the time passed and not on the number of
        // frames: two steps of half the length slow a particle as much as one.
        particle.velocity *= std::exp(-settings.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!isEmitting) return;
    const float before = std::exchange(time, time + seconds);
    // The difference of two rounded-down totals carries fractions over from frame to frame. With a
    // rate of 10, going from 0.25 to 0.35 seconds gives 3 - 2 = 1 particle.
    Emit(static_cast<int>(time * settings.rate) - static_cast<int>(before * settings.rate));
    // With no rate, a system that only bursts ends its throwing at its first update.
    isEmitting = settings.rate > 0 && (settings.duration == 0 || time < settings.duration);
}

void ParticleSystem::Emit(int count) {
    ParticleRandom& random = Shared<ParticleRandom>();
    // What exceeds `maxParticles` is dropped, not put off until there is room.
    for (; count > 0 && std::ssize(particles) < settings.maxParticles; --count) {
        const float angle = Radians(random.In(settings.direction));
        particles.push_back({.position = Vec2{random.Value() - 0.5F, random.Value() - 0.5F} * settings.area,
                             .velocity = Vec2(std::cos(angle), std::sin(angle)) * random.In(settings.speed),
                             .color = random.Pick(settings.colors),
                             .sprite = static_cast<size_t>(random.Range(0, static_cast<int>(settings.sprites.size()))),
                             .size = random.In(settings.size),
                             .spin = random.In(settings.spin),
                             .lifetime = random.In(settings.lifetime)});
    }
}

void ParticleSystem::Draw(Painter& painter) {
    for (const Particle& particle : particles) {
        // Settings and particles are both public and may change in flight, so the index is checked
        // at each draw.
        if (particle.sprite >= settings.sprites.size() || !settings.sprites[particle.sprite]) continue;
        const Sprite& sprite = settings.sprites[particle.sprite];
        const float life = particle.age / particle.lifetime;
        // Dividing by the sprite's width makes `size` the drawn width in units; the height keeps
        // the picture's proportions.
        const float scale = particle.size * Lerp(1.0F, settings.endScale, life) / sprite.Size().x;
        painter.DrawQuad(sprite, Rect::Around({}, sprite.Size()),
                         Affine::From(particle.position, {0, 0, particle.rotation}, Vec2(scale)),
                         particle.color.WithA(particle.color.a * Clamp01((1 - life) / FADING_SHARE)));
    }
}

}  // namespace glintrove
