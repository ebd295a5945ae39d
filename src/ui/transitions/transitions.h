#pragma once

#include "ui/transitions/base_transition.h"

namespace glintrove {

class Graphic;

// The node kinds that tween. With `isSetStartValue`, a kind puts its target at the start value when it presents.

/// Tweens the graphic of each object in `targetList`, and finishes once for each.
class GraphicsTransition : public BaseTransition {
public:
    std::vector<Ref<Object>> targetList;
    bool isSetStartValue = false;

    void SetTarget(Object& object) override { targetList.emplace_back(&object); }

private:
    void OnPresent() override;
    virtual Tween Animate(Graphic& graphic) const = 0;
};

class AlphaTransition : public GraphicsTransition {
public:
    float startAlpha = 0, endAlpha = 1;

private:
    Tween Animate(Graphic& graphic) const override;
};

class ColorTransition : public GraphicsTransition {
public:
    Color startColor = CLEAR, endColor = WHITE;

private:
    Tween Animate(Graphic& graphic) const override;
};

/// Moves through the world. Its completed tween is always discarded.
class MoveTransition : public BaseTransition {
public:
    Vec2 startPosition, endPosition;
    bool snapping = false, isSetStartValue = false, isRelative = false;

private:
    void OnPresent() override;
};

/// Moves in the parent's space; with `hasRectLayout`, relative to the target's anchors.
class LocalMoveTransition : public BaseTransition {
public:
    Vec2 startPosition, endPosition;
    bool snapping = false, isSetStartValue = false, isRelative = false, hasRectLayout = false;

private:
    void OnPresent() override;
};

/// Turns to angles in the world, by the shortest way.
class RotateTransition : public BaseTransition {
public:
    Vec3 endRotate, startRotate;
    bool isSetStartValue = false;

private:
    void OnPresent() override;
};

class ScaleTransition : public BaseTransition {
public:
    Vec3 startScale, endScale;
    bool isSetStartValue = false;

private:
    void OnPresent() override;
};

class PunchTransition : public BaseTransition {
public:
    Vec3 punch;
    int vibrato = 0;
    float elasticity = 0;
};

class PunchPositionTransition : public PunchTransition {
public:
    bool snapping = false;

private:
    void OnPresent() override;
};

class PunchRotationTransition : public PunchTransition {
    void OnPresent() override;
};

class PunchScaleTransition : public PunchTransition {
    void OnPresent() override;
};

class ShakeTransition : public BaseTransition {
public:
    Vec3 strength;
    int vibrato = 0;
    float randomness = 0;
    bool fadeOut = false;
};

class ShakePositionTransition : public ShakeTransition {
public:
    bool snapping = false;

private:
    void OnPresent() override;
};

/// Plays one cycle, whatever `loops` says.
class ShakeRotationTransition : public ShakeTransition {
    void OnPresent() override;
};

class ShakeScaleTransition : public ShakeTransition {
    void OnPresent() override;
};

/// Tweens a named number of the material of the target's image. Finishes at once when there is none.
class MaterialFloatValueTransition : public BaseTransition {
public:
    std::string materialParameter;
    float startValue = 0, endValue = 0;
    bool isSetStartValue = false;

private:
    void OnPresent() override;
};

}  // namespace glintrove
