/*
 * Draws a draw list in software, batch by batch in list order, so that later triangles blend over
 * earlier ones. Each pixel centre is tested against a triangle's three edges in whole numbers, and
 * the same three results then weigh the corners' colours and texture coordinates. The list has y
 * down while bitmap rows run upwards, so rows are turned over on writing.
 */
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace glintrove {
namespace {

using Vertex = DrawList::Vertex;

/// Positions in sixteenths of a pixel, so that two triangles agree exactly on the edge that they share.
constexpr int SUBPIXELS = 16;

// A directed line. Two triangles of the same winding run their shared edge in opposite directions,
// so `Side` changes sign between them and a tie goes to just one.
struct Edge {
    Edge(Vec2 from, Vec2 to) : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

    // The clamp keeps the products in `Side` near 10^15 at most, well within 64 bits.
    static int64_t Fixed(float value) { return std::llrint(std::clamp(value, -1e6F, 1e6F) * SUBPIXELS); }

    // Zero on the line. From (0, 0) to (16, 0), the point (8, 8) gives 128.
    int64_t Side(int64_t px, int64_t py) const { return dx * (py - y) - dy * (px - x); }
    /// Of the two triangles along an edge, one takes the pixels that lie on it.
    bool Covers(int64_t side) const { return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

    int64_t x, y, dx, dy;
};

Color Sample(const Bitmap& texture, Vec2 uv) {
    const Vec2 at = Vec2(uv.x, 1 - uv.y) * texture.Size() - 0.5F;
    // Floor, not a plain cast: -0.5 must give -1 for the weight to stay between 0 and 1.
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    const auto row = [&](int rowY) {
        return Lerp(texture.Clamped(x, rowY).ToColor(), texture.Clamped(x + 1, rowY).ToColor(), at.x - x);
    };
    return Lerp(row(y), row(y + 1), at.y - y);
}

void DrawTriangle(Bitmap& target, const DrawList::Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
    // Twice the triangle's area, signed by its winding.
    const int64_t area = facingA.Side(facingC.x, facingC.y);
    // Swapping two corners makes the area positive, so this recurses once at most.
    if (area < 0) return DrawTriangle(target, batch, a, c, b);
    const Rect box = Rect::Between(glm::floor(glm::min(a.position, glm::min(b.position, c.position))),
                                   glm::ceil(glm::max(a.position, glm::max(b.position, c.position))))
                         .Intersection(batch.clip)
                         .Intersection(Rect::Between({}, target.Size()));
    if (area == 0 || box.IsEmpty()) return;

    const Color colorA = a.color.ToColor(), colorB = b.color.ToColor(), colorC = c.color.ToColor();
    for (int y = RoundToInt(box.y), bottom = RoundToInt(box.Max().y); y < bottom; ++y) {
        for (int x = RoundToInt(box.x), right = RoundToInt(box.Max().x); x < right; ++x) {
            // The pixel's centre: pixel 3 gives 56, which is 3.5 pixels.
            const int64_t px = x * SUBPIXELS + SUBPIXELS / 2, py = y * SUBPIXELS + SUBPIXELS / 2;
            const int64_t sideA = facingA.Side(px, py), sideB = facingB.Side(px, py), sideC = facingC.Side(px, py);
            if (!facingA.Covers(sideA) || !facingB.Covers(sideB) || !facingC.Covers(sideC)) continue;

            // Each side value belongs to the corner opposite its edge, and the three add up to the
            // area, so the shares add up to 1.
            const Vec3 share = Vec3(sideA, sideB, sideC) / static_cast<float>(area);
            Color color = colorA * share.x + colorB * share.y + colorC * share.z;
            if (batch.texture) {
                color = color * Sample(batch.texture->Pixels(), a.uv * share.x + b.uv * share.y + c.uv * share.z);
            }
            Pixel& pixel = target.At(x, target.Height() - 1 - y);
            // Additive keeps all of what is beneath; normal keeps what the new colour's alpha
            // leaves over.
            const float kept = batch.blend == Blend::Additive ? 1 : 1 - color.a;
            pixel = Pixel::From((pixel.ToColor() * kept + color * color.a).WithA(1));
        }
    }
}

}  // namespace

Bitmap Rasterize(const DrawList& list, int width, int height) {
    Bitmap target(width, height, Pixel::From(BLACK));
    for (const DrawList::Batch& batch : list.batches) {
        const auto vertex = [&](int i) -> const Vertex& { return list.vertices[batch.firstVertex + list.indices[i]]; };
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            DrawTriangle(target, batch, vertex(i), vertex(i + 1), vertex(i + 2));
        }
    }
    return target;
}

}  // namespace glintrove
