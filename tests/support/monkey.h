#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/input/robot.h"
#include "engine/scene/random.h"
#include "platform/log.h"
#include "support/backend_process.h"

namespace glintrove {

/// Plays the whole game at random in this process: taps, drags, typing, the back key, pauses and backend outages.
/// The seed fixes its choices, though not the moments at which the backend answers.
class Monkey {
public:
    /// The first of each error in the log is printed with the inputs that led to it.
    explicit Monkey(uint64_t seed);

    /// Starts the game in a new home, as a veteran or as a player who registers.
    void StartSitting(bool isVeteran);
    void Play(int inputs);

    /// Brings the backend back and looks for a way into a free lobby. False when it finds none.
    bool FindWayHome();

    std::string RecentInputs() const;
    void SaveShot(const std::filesystem::path& file) const;
    /// The screens that it has touched, with the number of taps on each.
    const std::map<std::string, int>& TapsByScreen() const { return tapsByScreen; }

private:
    void Launch(const std::string& account = {});
    void OneInput();
    void TapControl(int times);
    void TapPiece();
    void Pause();
    void TendOutage();
    void Note(const std::string& input);
    Vec2 AnyPoint();
    /// One of those within reach, the likelier the less it has been tapped. Null when there is none.
    Object* PickControl();

    Random random;
    BackendProcess backend;
    std::optional<TempFolder> home;
    std::optional<Engine> engine;
    std::optional<Robot> robot;
    /// Inputs until the backend comes back; 0 while it is up.
    int outageLeft = 0;

    std::map<std::string, int> tapsByControl, tapsByScreen, errorsSeen;
    std::deque<std::string> recentInputs;
    LogListener listener;
};

}  // namespace glintrove
