#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace glintrove {

class Engine;
class Object;

/// Plays an engine without a window, through its real input. Positions are on the canvas.
/// It hurries through game time, but keeps to real time while the engine awaits the outside world.
class Robot {
public:
    explicit Robot(Engine& engine, bool isRealTime = false) : engine(engine), isRealTime(isRealTime) {}

    /// Called after each frame that the robot steps, say to show it in a window.
    std::function<void()> afterFrame;

    void Frames(int count = 1);
    void Step(float seconds);
    /// Steps until `condition` holds; false when it still does not after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    /// Moves, presses and releases on separate frames.
    void Tap(Vec2 point);
    /// Taps its middle, whatever may lie over it.
    void Tap(const Object& object);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(const std::string& text);
    void Press(Key key);

    /// The active objects, in the order they are drawn.
    static std::vector<Object*> ActiveObjects();
    /// Those of a name; "LayerAlert/confirmButton" is a "confirmButton" anywhere below a "LayerAlert".
    static std::vector<Object*> FindByName(std::string_view name);
    /// Those that show `text` exactly, or else those that show it within more.
    static std::vector<Object*> FindByText(std::string_view text);
    /// What its label shows; empty without one.
    static std::string TextOf(const Object& object);
    /// Whether a tap on its middle would reach a control that answers: itself, one inside it, or the one it is part of.
    static bool IsWithinReach(const Object& object);

private:
    void Act(Input::Action action);

    Engine& engine;
    bool isRealTime;
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

}  // namespace glintrove
