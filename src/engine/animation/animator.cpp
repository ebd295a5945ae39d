/*
 * Runs a small state machine in LateUpdate: it first settles the state, then advances the time,
 * applies the clip and runs the calls that came due. NextState weighs triggers and parameters in
 * list order, so earlier states win, and Enter switches the state and resets the clock.
 */
#include "engine/animation/animator.h"

#include "engine/scene/time.h"
#include "platform/log.h"

namespace glintrove {

float Animator::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& stateName) {
    const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
    if (state == states.end()) {
        Log::Error("{} has no state \"{}\"", Describe(), stateName);
        return;
    }
    Enter(*state);
}

float Animator::NormalizedTime() const {
    if (!current) return 0;
    return current->clip.Length() > 0 ? time / current->clip.Length() : 1;
}

void Animator::LateUpdate() {
    if (AnimatorState* next = NextState()) {
        Enter(*next);
    } else if (current && !current->then.empty() && time > current->clip.Length()) {
        Play(current->then);
    }
    if (!current) return;

    AnimationClip& clip = current->clip;
    const float before = std::exchange(time, time + Time::Delta());
    // Copied out first and run last, because a call may enter another state and so change current
    // and time.
    const std::vector<Callback<>> calls = clip.CallsBetween(before, time);
    // A clip that has ended lets go of its targets, so that code can move them.
    if (before <= clip.Length() || clip.IsLooping()) clip.Apply(GetObject(), time);
    for (const Callback<>& call : calls) call();
}

void Animator::OnDisable() {
    if (IsActive()) return;
    current = nullptr;
    triggers.clear();
}

AnimatorState* Animator::NextState() {
    // Entering the first state does not return, so a trigger that is already set can lead on from
    // it in the same frame.
    if (!current && !states.empty() && states.front().trigger.empty() && states.front().when.empty())
        Enter(states.front());
    for (AnimatorState& state : states) {
        // Tested before the trigger is erased, so a trigger stays set until the state it counts in
        // is reached.
        if (!state.from.empty() && !IsInState(state.from)) continue;
        if (!state.trigger.empty() && triggers.erase(state.trigger) > 0) return &state;
        // Without the test against current, a parameter that stays on would restart its state in
        // each frame.
        if (!state.when.empty() && &state != current && IsOn(state.when)) return &state;
    }
    return nullptr;
}

bool Animator::IsOn(const std::string& condition) const {
    // A parameter that was never set reads 0, so its negated form is on.
    return condition.starts_with('!') ? GetFloat(condition.substr(1)) <= 0 : GetFloat(condition) > 0;
}

void Animator::Enter(AnimatorState& state) {
    current = &state;
    time = 0;
}

}  // namespace glintrove
