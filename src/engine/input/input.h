#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "engine/math.h"

namespace glintrove {

/// `Escape` is the back key.
/// `ShiftTab` is Tab with the left Shift key held.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, ShiftTab };
constexpr int KEY_COUNT = static_cast<int>(Key::ShiftTab) + 1;

/// The mouse as a finger: `None` while its button is up.
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Cancelled };

/// What the player did in this frame. Reached as `Shared<Input>()`. Positions are on the canvas.
class Input {
public:
    struct Move {
        Vec2 position;
    };
    struct Press {};
    struct Release {};
    struct Scroll {
        Vec2 notches;
    };
    struct Text {
        std::string text;
    };
    using Action = std::variant<Move, Press, Release, Scroll, Key, Text>;

    /// From the window or a robot. A press and its release never fall into one frame.
    void Push(Action action) { queue.push_back(std::move(action)); }

    Vec2 Pointer() const { return pointer; }
    Vec2 PointerDelta() const { return pointerDelta; }
    TouchPhase Touch() const { return touch; }
    bool IsPointerDown() const { return isDown; }
    Vec2 Wheel() const { return wheel; }

    bool WasPressed(Key key) const { return keys[static_cast<int>(key)]; }
    /// Typed or pasted.
    const std::string& TypedText() const { return typedText; }

    /// Drops what is queued; a touch in progress is cancelled in the next frame.
    void Cancel();
    void BeginFrame();

private:
    /// False when the frame can take no further action after this one.
    bool Apply(const Action& action);

    std::deque<Action> queue;
    Vec2 pointer{-1e4F}, pointerDelta, wheel;
    TouchPhase touch = TouchPhase::None;
    bool isDown = false;
    bool isCancelling = false;
    std::bitset<KEY_COUNT> keys;
    std::string typedText;
};

}  // namespace glintrove
