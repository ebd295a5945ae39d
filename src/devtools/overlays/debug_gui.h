#pragma once

#include <deque>
#include <mutex>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "platform/log.h"

namespace glintrove {

/// A movable window over the scene that Left Shift + Tab shows and hides: the log's latest lines, facts about the
/// machine, the pointer, and game time stopped, running or doubled. The newest one takes the place of any other.
class DebugGUI : public Component {
public:
    static constexpr const char* TITLE = "Debug Window(shift+Tab)";
    /// About this many entries are kept; each one beyond them drops the oldest after it has been shown.
    static constexpr size_t KEPT_ENTRIES = 40;

    /// Null while there is none.
    static DebugGUI* Instance();

    /// In overlay units, from the top left. A window that starts at x 0 or less starts at the right edge.
    Rect windowRect;
    bool debugWindowOn = false;
    bool mouseInputOn = false;
    bool debugLogOn = false;
    /// Toggles without a section of their own.
    bool healthStatsVisible = false;
    bool trafficStatsOn = false;
    bool controlOn = false;
    bool updateOn = true;
    bool speedUpOn = false;
    bool sysInfoOn = false;
    /// Capture is paused.
    bool debugBreak = false;

    /// Every captured entry, oldest first, as the log view shows them.
    std::string LogText() const;
    size_t EntryCount() const;
    /// What the controls make of game time: doubled, running or stopped.
    float ChosenTimeScale() const { return speedUpOn ? 2.0F : updateOn ? 1.0F : 0.0F; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// From any thread.
    void HandleLog(LogLevel level, const std::string& message);
    void OnGui();
    void DrawContent();

    std::unique_ptr<LogListener> listener;
    mutable std::mutex logMutex;
    std::deque<std::string> myLogQueue;
    std::string myLog;
    size_t cachedCount = 0;
    float scrollY = 0;
    float startRectHeight = 0;
    Vec2 mousePos;
    Vec2 mouseClickPos;
};

}  // namespace glintrove
