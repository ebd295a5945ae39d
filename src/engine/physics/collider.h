#pragma once

#include "engine/scene/component.h"

namespace glintrove {

bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point);

/// A shape in its object's own space (canvas units around the pivot) that can be hit while it is running.
class Collider : public Component {
public:
    Vec2 offset;

    /// Raised once for each collider that begins to overlap this one. Only colliders with listeners are watched.
    Event<Collider&> onTriggerEnter;

    virtual bool ContainsLocal(Vec2 point) const = 0;
    bool ContainsCanvasPoint(Vec2 point) const;
    bool Overlaps(const Collider& other) const;

    /// Its rim on the canvas, and the upright rectangle around that.
    std::vector<Vec2> CanvasOutline() const;
    Rect CanvasBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    /// Without `offset`.
    virtual std::vector<Vec2> Outline() const = 0;

    std::vector<Ref<Collider>> touching;
};

class BoxCollider final : public Collider {
public:
    Vec2 size;

    bool ContainsLocal(Vec2 point) const override { return Rect::Around(offset, size).Contains(point); }

private:
    std::vector<Vec2> Outline() const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0;

    bool ContainsLocal(Vec2 point) const override { return glm::distance(point, offset) <= radius; }

private:
    std::vector<Vec2> Outline() const override;
};

/// It may be concave.
class PolygonCollider final : public Collider {
public:
    std::vector<Vec2> points;

    bool ContainsLocal(Vec2 point) const override;

private:
    std::vector<Vec2> Outline() const override { return points; }
};

/// Queries over the running colliders. Results come topmost first.
class Physics {
public:
    static std::vector<Collider*> AllAt(Vec2 canvasPoint);
    static Collider* FirstAt(Vec2 canvasPoint);
    static std::vector<Collider*> Overlapping(const Collider& collider);

    static void ReportTriggers();
};

}  // namespace glintrove
