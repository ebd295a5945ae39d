/*
 * Keeps a shared list of the running colliders and finds those under a point or overlapping
 * another. Point tests carry the point back into the object's own space and use the exact shape;
 * overlap tests compare outlines on the canvas as polygons, so there a circle counts as its 32
 * corners. Results are sorted by drawing order, and ReportTriggers compares each watched
 * collider's overlaps with those kept from its last call.
 */
#include "engine/physics/collider.h"

#include "engine/scene/world.h"

namespace glintrove {
namespace {

struct RunningColliders {
    std::vector<Ref<Collider>> all;
};

// Positive when `point` lies left of the line from `from` to `to` (with y up), negative when right
// of it, zero on it.
float Turn(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool RimsCross(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
    for (size_t i = 0; i < first.size(); ++i) {
        const Vec2 &a = first[i], &b = first[(i + 1) % first.size()];
        for (size_t j = 0; j < second.size(); ++j) {
            const Vec2 &c = second[j], &d = second[(j + 1) % second.size()];
            // Two edges cross when each has the other's ends on different sides.
            if ((Turn(a, b, c) > 0) != (Turn(a, b, d) > 0) && (Turn(c, d, a) > 0) != (Turn(c, d, b) > 0)) return true;
        }
    }
    return false;
}

/// Where an object comes in the drawing order.
std::vector<int> DrawRank(const Object& object) {
    // Ranks compare number by number from the root: {0, 2} is a root object and {0, 2, 1} its
    // child, which ranks higher and so comes out as drawn later.
    std::vector<int> rank = object.Parent() ? DrawRank(*object.Parent()) : std::vector{object.sortingOrder};
    rank.push_back(object.SiblingIndex());
    return rank;
}

template <class Predicate>
std::vector<Collider*> TopmostFirst(const Predicate& matches) {
    std::vector<Collider*> found;
    for (Collider* collider : Shared<RunningColliders>().all) {
        if (collider && matches(*collider)) found.push_back(collider);
    }
    // Colliders on one object have equal ranks; the stable sort leaves them in the order they were
    // enabled.
    std::ranges::stable_sort(found, std::greater{}, [](const Collider* c) { return DrawRank(c->GetObject()); });
    return found;
}

}  // namespace

bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that a ray to the right crosses; an odd number means inside. Using >
        // for both ends makes a corner level with the point count once where the rim passes
        // through, and level edges not at all.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) isInside = !isInside;
    }
    return isInside;
}

bool Collider::ContainsCanvasPoint(Vec2 point) const {
    const Affine toCanvas = GetObject().LocalToCanvas();
    // The inverse of a flattened transform takes every point to the origin, which would hit any
    // shape around the pivot.
    return toCanvas.IsInvertible() && ContainsLocal(toCanvas.Inverse()(point));
}

bool Collider::Overlaps(const Collider& other) const {
    const std::vector<Vec2> own = CanvasOutline(), theirs = other.CanvasOutline();
    if (own.empty() || theirs.empty()) return false;
    // If no edges cross, one shape lies wholly inside the other or they are apart, so testing one
    // corner of each is enough.
    return PolygonContains(own, theirs[0]) || PolygonContains(theirs, own[0]) || RimsCross(own, theirs);
}

std::vector<Vec2> Collider::CanvasOutline() const {
    const Affine toCanvas = GetObject().LocalToCanvas();
    std::vector<Vec2> outline = Outline();
    for (Vec2& point : outline) point = toCanvas(point + offset);
    return outline;
}

Rect Collider::CanvasBounds() const {
    const std::vector<Vec2> outline = CanvasOutline();
    Vec2 min = outline.empty() ? GetObject().CanvasPosition() : outline[0], max = min;
    for (const Vec2& point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

void Collider::OnEnable() {
    Shared<RunningColliders>().all.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Shared<RunningColliders>().all, this);
    // Overlaps that still hold when it is enabled again then count as new.
    touching.clear();
}

std::vector<Vec2> BoxCollider::Outline() const {
    const Vec2 half = size / 2.0F;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> CircleCollider::Outline() const {
    constexpr int CORNERS = 32;
    std::vector<Vec2> outline(CORNERS);
    for (int i = 0; i < CORNERS; ++i) {
        outline[i] = radius * Vec2(std::cos(2 * PI * i / CORNERS), std::sin(2 * PI * i / CORNERS));
    }
    return outline;
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
    return PolygonContains(points, point - offset);
}

std::vector<Collider*> Physics::AllAt(Vec2 canvasPoint) {
    return TopmostFirst([&](const Collider& collider) { return collider.ContainsCanvasPoint(canvasPoint); });
}

Collider* Physics::FirstAt(Vec2 canvasPoint) {
    const std::vector<Collider*> all = AllAt(canvasPoint);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::Overlapping(const Collider& collider) {
    return TopmostFirst([&](const Collider& other) { return &other != &collider && collider.Overlaps(other); });
}

void Physics::ReportTriggers() {
    for (Collider* watcher : TopmostFirst([](const Collider& c) { return !c.onTriggerEnter.IsEmpty(); })) {
        const std::vector<Collider*> now = Overlapping(*watcher);
        // Stored before the listeners run: one that disables the watcher clears `touching`, and
        // storing afterwards would undo that.
        const auto before = std::exchange(watcher->touching, {now.begin(), now.end()});
        for (Collider* other : now) {
            const bool isNew = std::find(before.begin(), before.end(), other) == before.end();
            if (isNew && watcher->IsRunning() && other->IsRunning()) watcher->onTriggerEnter(*other);
        }
    }
}

}  // namespace glintrove
