/*
 * Fills a draw list by walking the scene depth first, so that a parent lies beneath its children
 * and an earlier sibling beneath a later one. One running state of transform, rectangle, clip and
 * opacity narrows on the way down and is put back on the way up. Quads become fans, and fans go
 * into shared vertex and index arrays, where neighbours with the same texture, blend and clip join
 * one batch.
 */
#include "engine/render/painter.h"

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"

namespace glintrove {

Painter::Painter(DrawList& list, const Rect& viewport)
    : list(list), viewport(viewport), pixelScale(viewport.height / CANVAS_HEIGHT) {
    // Canvas space has y up and its origin in the middle; the view has y down. With a pixel scale
    // of 0.5, the canvas point (0, 100) lands 50 pixels above the view's centre.
    state = {.transform = {{viewport.width / CANVAS_WIDTH, 0}, {0, -pixelScale}, viewport.Centre()},
             .rect = CANVAS,
             .clip = viewport};
}

void Painter::PaintFrame(DrawList& list, const Rect& viewport) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.hidden.clear();
    Shared<GlyphAtlas>().ResetWhenCrowded();

    Painter painter(list, viewport);
    for (const Object* root : Shared<World>().Roots()) painter.Paint(*root);
    Shared<Overlay>().AppendTo(list, viewport);
}

Bitmap Painter::Capture(int width, int height) {
    DrawList list;
    PaintFrame(list, Rect::Between({}, {width, height}));
    return Rasterize(list, width, height);
}

void Painter::Paint(const Object& object) {
    if (!object.IsActive()) return;
    // A full copy, so that whatever this object and those below it change lapses at the end.
    const State outer = state;
    state.transform = outer.transform * object.TransformIn(outer.rect);
    state.rect = object.RectIn(outer.rect);

    // Runs for all components before the first one draws, so a clip or opacity set by a later
    // component also holds for what an earlier one draws.
    for (const auto& component : object.Components()) {
        if (component->IsRunning()) component->PrepareDraw(*this);
    }
    if (state.opacity > 0 && !state.clip.IsEmpty()) {
        for (const auto& component : object.Components()) {
            // An exception ends this component's drawing alone: what it had added stays in the
            // list, and the other components and the children still draw.
            if (component->IsRunning()) Guard(component.get(), [&] { component->Draw(*this); });
        }
        for (int i = 0; i < object.ChildCount(); ++i) Paint(object.Child(i));
    }
    state = outer;
}

void Painter::CoverWith(const Rect& rect) {
    const Affine& transform = state.transform;
    // Bounds equal the drawn shape only without rotation or shear. Anything see-through must leave
    // what lies below in place.
    if (state.opacity < 1 || transform.xAxis.y != 0 || transform.yAxis.x != 0) return;
    const auto covers = [&](const Rect& outer) {
        return outer.Min().x <= viewport.Min().x && outer.Min().y <= viewport.Min().y &&
               outer.Max().x >= viewport.Max().x && outer.Max().y >= viewport.Max().y;
    };
    if (!covers(transform.Bounds(rect)) || !covers(state.clip)) return;
    for (DrawList::Batch& batch : list.batches) {
        // Batches of plain colour have no texture to keep ready.
        if (batch.texture) list.hidden.push_back(std::move(batch.texture));
    }
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

void Painter::DrawQuad(const Sprite& sprite, const Rect& rect, Color color, Blend blend) {
    // Compares bounds only, so a turned quad may pass without being visible; the batch's clip
    // settles the rest.
    if (!state.transform.Bounds(rect).Overlaps(state.clip)) return;
    const Vec2 min = rect.Min(), max = rect.Max();
    DrawFan(sprite, rect, std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, color, blend);
}

void Painter::DrawQuad(const Sprite& sprite, const Rect& rect, const Affine& placement, Color color, Blend blend) {
    // The state itself is swapped, because both the test against the clip and the choice of a
    // reduced texture read it.
    const Affine own = std::exchange(state.transform, state.transform * placement);
    DrawQuad(sprite, rect, color, blend);
    state.transform = own;
}

void Painter::DrawFan(const Sprite& sprite, const Rect& rect, std::span<const Vec2> outline, Color color, Blend blend) {
    color.a *= state.opacity;
    if (color.a <= 0 || outline.size() < 3 || rect.width == 0 || rect.height == 0) return;

    Vec2 uvScale, uvOffset;
    if (sprite) {
        // Regions count from the bottom and v from the top, hence the -1 and the added 1. For a
        // region at (64, 0) of 64x32 in a 128x64 texture, over a rect at (0, 0) of 100x50, the
        // scale is (0.005, -0.01) and the offset (0.5, 1), so the corner (100, 50) gets (1, 0.5).
        const Vec2 perPixel = Vec2(1, -1) / sprite.texture->Size();
        uvScale = sprite.region.Size() / rect.Size() * perPixel;
        uvOffset = sprite.region.Min() * perPixel + Vec2(0, 1) - rect.Min() * uvScale;
    }

    // Has to come before the vertices are added, since a new batch notes the present array sizes
    // as its start.
    DrawList::Batch& batch = BatchFor(sprite, rect, blend);
    const Pixel tint = Pixel::From(color);
    for (const Vec2& point : outline) {
        // Rounding may carry an edge a hair beyond the texture, for which SDL refuses the whole batch.
        list.vertices.push_back({state.transform(point), tint, glm::clamp(point * uvScale + uvOffset, 0.0F, 1.0F)});
    }
    const int first = batch.vertexCount, count = static_cast<int>(outline.size());
    // Indices count from the batch's own first vertex. Four points added to a batch of 8 vertices
    // give 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < count; ++i) {
        list.indices.push_back(first);
        list.indices.push_back(first + i);
        list.indices.push_back(first + i + 1);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

DrawList::Batch& Painter::BatchFor(const Sprite& sprite, const Rect& rect, Blend blend) {
    const std::shared_ptr<Texture>* texture = &sprite.texture;
    if (sprite) {
        // Smooth scaling reads four texels a pixel; drawn smaller than half, a texture needs its reduced copy.
        const Vec2 stretch = rect.Size() / sprite.region.Size();
        const Vec2 across = state.transform.xAxis * stretch.x, up = state.transform.yAxis * stretch.y;
        float pixelsPerTexel = std::sqrt(std::max(glm::dot(across, across), glm::dot(up, up)));
        // At 0.2 the first copy brings it to 0.4 and the second to 0.8, where it stops. The
        // texture coordinates are fractions, so they fit each copy unchanged.
        for (; pixelsPerTexel < 0.42F && (*texture)->Reduced(); pixelsPerTexel *= 2) {
            (*texture)->DrawnReduced(Time::FrameCount());
            texture = &(*texture)->Reduced();
        }
    }

    // Only the last batch may be joined: adding to an earlier one would draw this beneath what
    // came between.
    const DrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    if (!last || last->texture != *texture || last->blend != blend || last->clip != state.clip) {
        list.batches.push_back({.texture = *texture,
                                .blend = blend,
                                .clip = state.clip,
                                .firstVertex = static_cast<int>(list.vertices.size()),
                                .firstIndex = static_cast<int>(list.indices.size())});
    }
    return list.batches.back();
}

}  // namespace glintrove
