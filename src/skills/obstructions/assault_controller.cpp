/*
 * Sends waves of cars across the photos. Applying it clears what is left of an earlier run,
 * creates a road object and starts a routine that spawns the waves and finally ends the power-up.
 * The cars hang on the road, so discarding that one object clears them together.
 */
#include "skills/obstructions/assault_controller.h"

#include "engine/scene/random.h"
#include "match/game_manager.h"
#include "match/photos/photo_board.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* WAVE_SOUND = "WUMBLES BATTLESFX018";
/// All face left.
constexpr std::array CARS = {"skills/car_bubble", "skills/car_taxi", "skills/car_bus", "skills/car_van"};
constexpr std::array LANES = {280.0F, 0.0F, -280.0F};
// Cars start at this distance on one side and finish at the same distance on the other.
constexpr float LANE_END = 1340;
constexpr float CAR_SCALE = 1.15F;
/// A wave starts when the one before has had this share of its crossing time.
constexpr float WAVE_SPACING = 0.8F;

}  // namespace

std::vector<std::string> AssaultController::ArtNames() const {
    return {CARS.begin(), CARS.end()};
}

void AssaultController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    ClearAllCars();
    // The road has to exist before the routine starts, since SpawnCars parents the cars to it.
    road = &Object::Create("road", &GameManager::Instance()->board->GetObject());
    waves = StartRoutine(SendWaves());
}

void AssaultController::PowerupEnd() {
    ClearAllCars();
    BaseSkillController::PowerupEnd();
}

Routine AssaultController::SendWaves() {
    // A duration of 10 seconds and 4 waves give 2.5 seconds per crossing, with a new wave every 2
    // seconds.
    const float crossingSeconds = GetDuration() / static_cast<float>(waveCount);
    for (int wave = 0; wave < waveCount; ++wave) {
        SpawnCars(crossingSeconds);
        co_await Seconds(crossingSeconds * WAVE_SPACING);
    }
    PowerupEnd();
}

void AssaultController::SpawnCars(float crossingSeconds) {
    SoundManager::Play(WAVE_SOUND);
    Random& random = Shared<Random>();
    for (const float lane : LANES) {
        // Drawn per lane, so one wave can run both ways. With -1 the car starts at -1340 and its
        // negative x scale turns the left-facing picture to the right, the way it drives.
        const float side = random.Range(0, 2) == 0 ? -1 : 1;
        const Node body = Bobbing(Picture(random.Pick(CARS)), {0, 5}, 0.18F);
        Object& car =
            Instantiate(Group(body).Named("car").At(side * LANE_END, lane).Scale(side * CAR_SCALE, CAR_SCALE), road);
        car.MoveXTo(-side * LANE_END, crossingSeconds).OnComplete({&car, &Object::Destroy});
    }
}

void AssaultController::ClearAllCars() {
    // Stopped before the road goes, so that no further wave is spawned onto it.
    waves.Stop();
    Discard(road);
}

}  // namespace glintrove
