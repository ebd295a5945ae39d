/*
 * Hands queued player actions to the game a frame at a time. `BeginFrame` clears the per-frame
 * values, then applies actions until one of them ends the frame.
 */
#include "engine/input/input.h"

#include <utility>

namespace glintrove {

void Input::Cancel() {
    queue.clear();
    isCancelling = isDown;
}

void Input::BeginFrame() {
    const Vec2 before = pointer;
    wheel = Vec2(0);
    keys.reset();
    typedText.clear();
    touch = isDown ? TouchPhase::Stationary : TouchPhase::None;

    if (std::exchange(isCancelling, false)) {
        touch = TouchPhase::Cancelled;
        isDown = false;
    } else {
        // The action that returns false has been applied and is still popped. A press and a
        // release queued together thus give `Began` in one frame and `Ended` in the next.
        for (bool takesMore = true; takesMore && !queue.empty(); queue.pop_front()) takesMore = Apply(queue.front());
    }
    pointerDelta = pointer - before;
    if (touch == TouchPhase::Stationary && pointerDelta != Vec2(0)) touch = TouchPhase::Moved;
}

bool Input::Apply(const Action& action) {
    if (const auto* move = std::get_if<Move>(&action)) {
        pointer = move->position;
    } else if (const auto* scroll = std::get_if<Scroll>(&action)) {
        wheel += scroll->notches;
    } else if (const auto* text = std::get_if<Text>(&action)) {
        typedText += text->text;
    } else if (const auto* key = std::get_if<Key>(&action)) {
        keys.set(static_cast<int>(*key));
        return false;
    } else if (std::holds_alternative<Press>(action) != isDown) {
        // Reached when the state really changes; a press while down or a release while up is
        // dropped without ending the frame.
        isDown = !isDown;
        touch = isDown ? TouchPhase::Began : TouchPhase::Ended;
        return false;
    }
    return true;
}

}  // namespace glintrove
