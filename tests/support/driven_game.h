#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "platform/process.h"
#include "support/temp_folder.h"

namespace glintrove {

/// An active object of a driven game. Its rectangle is in window pixels, from the top left of 1280x720.
struct SeenNode {
    std::string path, name, tag, text;
    Rect rect;
    bool isTappable = false;
    /// How much of an image is drawn, as a dial's ring fills.
    float fill = 1;
};

/// The real game in a `glintrove-drive` process, with a home folder of its own.
///
/// A command that fails throws, which ends the test; an error in the game's log fails it. A failed test leaves a
/// screenshot and the log in `ArtifactFolder()`. Names may be narrowed by an ancestor's: "LayerAlert/confirmButton".
class DrivenGame {
public:
    struct Options {
        /// "ID:TOKEN"; empty for a new player.
        std::string account;
        uint64_t seed = 1;
        /// For two games in one room: each runs on by itself between commands.
        bool isRealTime = false;
        bool isDeveloperMode = false;
        /// The language of its machine, such as "zh_TW".
        std::string locale = "C";
    };

    static constexpr float PATIENCE = 30;

    DrivenGame(std::filesystem::path settingsFile, Options options);
    ~DrivenGame();

    /// "build/<preset>/journeys/<test>", for the running test.
    static std::filesystem::path ArtifactFolder();
    const std::filesystem::path& Home() const { return home.Path(); }

    /// Ends it in good order, or as a crash would. `Relaunch` starts it again in the same home, as a player would.
    void Quit();
    void Kill();
    void Relaunch();
    /// Kills it in the middle of whatever it does that long after the command.
    void KillDuring(const nlohmann::json& command, std::chrono::milliseconds delay);

    void Step(float seconds);
    void WaitFor(const std::string& name, float seconds = PATIENCE);
    void WaitForText(const std::string& text, float seconds = PATIENCE);
    void WaitUntilGone(const std::string& name, float seconds = PATIENCE);
    void WaitUntilTappable(const std::string& name, float seconds = PATIENCE);

    /// These two first wait until it is uncovered, switched on and at rest.
    void Tap(const std::string& name, float seconds = PATIENCE);
    void TapText(const std::string& text, float seconds = PATIENCE);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3F);
    void Type(const std::string& text);
    void PressKey(const std::string& key);
    void Pause();
    void Resume();

    std::vector<SeenNode> Tree();
    std::vector<SeenNode> FindAll(const std::string& name);
    /// Throws when there is none.
    SeenNode Find(const std::string& name);
    bool Shows(const std::string& name) { return !FindAll(name).empty(); }
    bool ShowsText(const std::string& text);
    /// What the label of that name shows.
    std::string TextOf(const std::string& name) { return Find(name).text; }

    /// Saves "<name>.png" in the artifact folder.
    void Shot(const std::string& name);
    std::string LogText() const;

    nlohmann::json Send(const nlohmann::json& command);

private:
    void Launch();
    std::vector<SeenNode> Nodes(const nlohmann::json& command);
    void KeepEvidence();

    std::filesystem::path settingsFile;
    Options options;
    TempFolder home;
    std::unique_ptr<Process> process;
};

}  // namespace glintrove
