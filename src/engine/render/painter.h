#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace glintrove {

class Object;

/// Walks the scene and turns what its components draw into a `DrawList`. Components draw in their object's own space.
class Painter {
public:
    /// Replaces `list` by the scene and the overlay, with the canvas laid over `viewport` (pixels, y down).
    static void PaintFrame(DrawList& list, const Rect& viewport);

    /// The scene as it stands, as a picture.
    static Bitmap Capture(int width, int height);

    /// The rectangle of the object being drawn.
    const Rect& LocalRect() const { return state.rect; }
    /// Pixels to a canvas unit, whatever the object's own scale.
    float PixelScale() const { return pixelScale; }

    /// From `PrepareDraw`: these hold for the object and all below it.
    void MultiplyOpacity(float opacity) { state.opacity *= opacity; }
    void ClipTo(const Rect& localRect) { state.clip = state.clip.Intersection(state.transform.Bounds(localRect)); }

    /// Before an opaque picture is stretched over `rect`: when that covers the whole view, nothing drawn so far can be
    /// seen, and it is left out. Its pictures stay listed, so that the display keeps them ready for when they show.
    void CoverWith(const Rect& rect);
    /// Stretches `sprite` over `rect`, which `placement` moves first. An empty sprite draws plain colour.
    void DrawQuad(const Sprite& sprite, const Rect& rect, Color color, Blend blend = Blend::Normal);
    void DrawQuad(const Sprite& sprite, const Rect& rect, const Affine& placement, Color color,
                  Blend blend = Blend::Normal);

    /// Of `sprite` stretched over `rect`, only the polygon `outline`, all of which can be seen from its first point.
    void DrawFan(const Sprite& sprite, const Rect& rect, std::span<const Vec2> outline, Color color,
                 Blend blend = Blend::Normal);

private:
    struct State {
        Affine transform;
        Rect rect;
        Rect clip;
        float opacity = 1;
    };

    Painter(DrawList& list, const Rect& viewport);

    void Paint(const Object& object);
    DrawList::Batch& BatchFor(const Sprite& sprite, const Rect& rect, Blend blend);

    DrawList& list;
    Rect viewport;
    State state;
    float pixelScale;
};

}  // namespace glintrove
