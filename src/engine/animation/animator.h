#pragma once

#include <map>
#include <set>

#include "engine/animation/animation_clip.h"

namespace glintrove {

/// A named clip of an `Animator`, with the ways into and out of it.
struct AnimatorState {
    std::string name;
    AnimationClip clip = {};
    /// Entered when this trigger is set.
    std::string trigger = {};
    /// Entered while this parameter is on (true, or above 0); "!name" while it is off.
    std::string when = {};
    /// The trigger or parameter counts only in that state; empty for any.
    std::string from = {};
    /// Entered when this one has played to its end.
    std::string then = {};
};

/// Plays one state at a time. It starts in the first state if that has no trigger or parameter, and starts over when
/// its object is switched off and on; disabling the component alone only halts it.
///
///     panel.With<Animator>(AnimatorStates{
///         {.name = "Show", .clip = AnimationClip().Scale({}, {{0, 0}, {0.3F, 1}}), .trigger = "show"},
///         {.name = "Hide", .clip = AnimationClip().Scale({}, {{0, 1}, {0.2F, 0}}), .trigger = "hide"}})
class Animator final : public Component {
public:
    explicit Animator(std::vector<AnimatorState> states) : states(std::move(states)) {}

    /// A trigger stays set until a state takes it.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(const std::string& name) const;

    /// Goes to the beginning of a state at once.
    void Play(const std::string& stateName);

    bool IsInState(std::string_view name) const { return current && current->name == name; }
    /// How often the current state's length has passed since it was entered.
    float NormalizedTime() const;

    void LateUpdate() override;
    void OnDisable() override;

private:
    AnimatorState* NextState();
    bool IsOn(const std::string& condition) const;
    void Enter(AnimatorState& state);

    std::vector<AnimatorState> states;
    std::set<std::string> triggers;
    std::map<std::string, float> parameters;
    AnimatorState* current = nullptr;
    float time = 0;
};

using AnimatorStates = std::vector<AnimatorState>;

}  // namespace glintrove
