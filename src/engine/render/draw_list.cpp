/*
 * Rebuilds a draw list with fewer batches in two passes. The first assigns each batch to a group
 * by key, chaining the members through `next`; the second copies each chain's vertices and indices
 * side by side into `grouped`. Groups and output batches share their numbering, which KeyOf relies
 * on.
 */
#include "engine/render/draw_list.h"

#include <utility>

namespace glintrove {
namespace {

/// Where a batch may draw, grown by a pixel: smooth edges and rounding reach that far.
Rect ReachOf(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.vertexCount == 0) return {};
    Vec2 min = list.vertices[batch.firstVertex].position, max = min;
    for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; ++vertex) {
        min = glm::min(min, list.vertices[vertex].position);
        max = glm::max(max, list.vertices[vertex].position);
    }
    return Rect::Between(min - 1.0F, max + 1.0F).Intersection(batch.clip);
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty reach is left out, since its corner at (0, 0) would stretch the union to the top
    // left and block later joins.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

const DrawList& BatchGrouping::Group(const DrawList& list, const std::vector<int>& keys) {
    groups.clear();
    next.assign(list.batches.size(), -1);
    for (int batch = 0; batch < static_cast<int>(list.batches.size()); ++batch) {
        // A batch left out joins no group, so it does not block others either.
        if (keys[batch] < 0) continue;
        const Rect reach = ReachOf(list, list.batches[batch]);
        // The nearest group with the same key, unless something drawn since lies under this batch.
        auto joined = groups.rend();
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (group->key == keys[batch]) {
                joined = group;
                break;
            }
            // Moving back past an overlapping group would change what covers what. With keys 1, 2,
            // 1 the third batch joins the first only if it is clear of the second; otherwise it
            // starts a third group.
            if (group->reach.Overlaps(reach)) break;
        }
        if (joined == groups.rend()) {
            groups.push_back({keys[batch], reach, batch, batch});
        } else {
            joined->reach = Union(joined->reach, reach);
            // Links the old last member to this batch and makes this batch the last: when batch 2
            // joins a group holding only batch 0, next[0] becomes 2.
            next[std::exchange(joined->last, batch)] = batch;
        }
    }

    grouped.vertices.clear();
    grouped.indices.clear();
    grouped.batches.clear();
    for (const Gathered& group : groups) {
        // Texture, blending and clip come from the first member, so the key must stand for all
        // three.
        DrawList::Batch joined = list.batches[group.first];
        joined.firstVertex = static_cast<int>(grouped.vertices.size());
        joined.firstIndex = static_cast<int>(grouped.indices.size());
        for (int member = group.first; member >= 0; member = next[member]) {
            const DrawList::Batch& batch = list.batches[member];
            // Indices count from the batch's first vertex: after a member with 4 vertices, the
            // next one's index 0 becomes 4.
            const int shift = static_cast<int>(grouped.vertices.size()) - joined.firstVertex;
            const auto vertices = list.vertices.begin() + batch.firstVertex;
            grouped.vertices.insert(grouped.vertices.end(), vertices, vertices + batch.vertexCount);
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
                grouped.indices.push_back(list.indices[i] + shift);
        }
        joined.vertexCount = static_cast<int>(grouped.vertices.size()) - joined.firstVertex;
        joined.indexCount = static_cast<int>(grouped.indices.size()) - joined.firstIndex;
        grouped.batches.push_back(std::move(joined));
    }
    return grouped;
}

}  // namespace glintrove
