#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace glintrove {

class Texture;

enum class Blend { Normal, Additive };

/// One frame as triangles, in pixels from the top left of the picture. A window or the rasterizer shows it.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        /// From the top left of the texture, 0 to 1.
        Vec2 uv;
    };

    /// A run of triangles that is drawn with one call.
    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<Texture> texture;
        Blend blend = Blend::Normal;
        Rect clip;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    /// Counted from their batch's first vertex.
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// The pictures of what an opaque picture hides in this frame; the display keeps its copies of them up to date.
    std::vector<std::shared_ptr<Texture>> hidden;
};

/// Joins batches that share a key (what one draw call must share: the texture, blending and clip) into one, moving a
/// batch back past those that it does not overlap, so that the list draws the same picture with fewer calls. Keeps its
/// buffers from frame to frame.
class BatchGrouping {
public:
    /// `keys` holds one for each of the list's batches; one with a negative key is left out. What it gives stays
    /// valid until the next call.
    const DrawList& Group(const DrawList& list, const std::vector<int>& keys);
    /// Of a batch of the list given last.
    int KeyOf(int batch) const { return groups[batch].key; }

private:
    struct Gathered {
        int key = 0;
        Rect reach;
        int first = 0, last = 0;
    };

    std::vector<Gathered> groups;
    /// For each batch, the next batch of its group; -1 for the last.
    std::vector<int> next;
    DrawList grouped;
};

/// Draws the list without a graphics card.
Bitmap Rasterize(const DrawList& list, int width, int height);

}  // namespace glintrove
