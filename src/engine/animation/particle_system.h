#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace glintrove {

/// A range from which each particle draws its own value.
struct Between {
    float min = 0;
    float max = min;
};

/// What a particle system throws, in its object's units, in degrees and in seconds.
struct ParticleSettings {
    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors = {WHITE};
    /// Thrown at once when it starts to play.
    int burst = 0;
    /// Thrown each second for `duration` seconds, or for ever when that is 0.
    float rate = 0;
    float duration = 0;
    /// The rectangle around the pivot in which they appear.
    Vec2 area = {};
    /// 0 is to the right and 90 up.
    Between direction = {0, 360};
    Between speed = {200, 400};
    Between lifetime = {0.6F, 1};
    Between size = {30, 50};
    Between spin = {-180, 180};
    /// Downwards.
    float gravity = 0;
    /// How fast a particle slows down: with 1, to about a third in a second.
    float drag = 0;
    /// A particle's size at the end of its life, as a share of the first; it also fades away.
    float endScale = 1;
    int maxParticles = 300;
    bool playsOnEnable = true;
};

/// Small pictures thrown from an object, and moved in that object's own space.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        size_t sprite = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;
    /// The live ones; code may steer them.
    std::vector<Particle> particles;

    /// Starts this system and those below it.
    void Play();
    /// Throws no more; the live particles finish.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    /// Whether it still throws particles or has live ones.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    void Begin();
    void Emit(int count);

    float time = 0;
    bool isEmitting = false;
};

}  // namespace glintrove
