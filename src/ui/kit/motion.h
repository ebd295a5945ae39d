#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// Pops its object up to its authored scale each time it becomes active.
class PopIn final : public Component {
public:
    explicit PopIn(float delay = 0) : delay(delay) {}

    void OnEnable() override;
    void OnDisable() override { tween.Kill(true); }

private:
    float delay;
    Tween tween;
};

/// Endless small movement. It adds to whatever else moves the object, and takes itself back when it stops.
class IdleMotion final : public Component {
public:
    Vec2 drift;
    float swell = 0;
    float rockDegrees = 0;
    float period = 2;
    float spinDegreesPerSecond = 0;

    void Update() override;
    void OnDisable() override { Show(0); }

private:
    void Show(float wave);

    float shownWave = 0;
    float time = 0;
};

template <class T>
NodeOf<T> Popping(NodeOf<T> node, float delay = 0) {
    node.template With<PopIn>(delay);
    return node;
}

template <class T>
NodeOf<T> Bobbing(NodeOf<T> node, Vec2 drift = {0, 10}, float period = 2) {
    node.template With<IdleMotion>().Set(&IdleMotion::drift, drift).Set(&IdleMotion::period, period);
    return node;
}

template <class T>
NodeOf<T> Pulsing(NodeOf<T> node, float swell = 0.05F, float period = 1.2F) {
    node.template With<IdleMotion>().Set(&IdleMotion::swell, swell).Set(&IdleMotion::period, period);
    return node;
}

template <class T>
NodeOf<T> Rocking(NodeOf<T> node, float degrees = 5, float period = 2) {
    node.template With<IdleMotion>().Set(&IdleMotion::rockDegrees, degrees).Set(&IdleMotion::period, period);
    return node;
}

template <class T>
NodeOf<T> Spinning(NodeOf<T> node, float degreesPerSecond) {
    node.template With<IdleMotion>().Set(&IdleMotion::spinDegreesPerSecond, degreesPerSecond);
    return node;
}

}  // namespace glintrove
