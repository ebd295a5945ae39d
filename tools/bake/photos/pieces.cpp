#include <optional>

#include "bake/jobs/sources.h"
#include "bake/photos/photo.h"

namespace glintrove::bake {
namespace {

enum class Change { Add, Remove, Swap, Recolour, Mirror, Resize };

constexpr int PIECES_PER_DIFFICULTY = 5;
/// The summed difference of the channels at which a pixel plainly looks changed.
constexpr int PLAIN_DIFFERENCE = 100;
/// How far a patch reaches beyond the change, to cover the photo's compression marks and then fade.
constexpr int RIM = 3;

struct Grade {
    DIFFICULTY difficulty;
    /// The pixels that must plainly change, in all and as a share of the piece.
    int fewestPixels;
    float leastShare;
    std::array<Change, PIECES_PER_DIFFICULTY> changes;
};

constexpr std::array GRADES{
    Grade{DIFFICULTY::EASY, 1500, 0.18F, {Change::Remove, Change::Swap, Change::Add, Change::Swap, Change::Recolour}},
    Grade{DIFFICULTY::NORMAL,
          700,
          0.16F,
          {Change::Swap, Change::Recolour, Change::Remove, Change::Recolour, Change::Add}},
    Grade{
        DIFFICULTY::HARD, 450, 0.15F, {Change::Mirror, Change::Resize, Change::Recolour, Change::Mirror, Change::Swap}},
};

/// The prop as the photo shows it, and as the piece does.
std::pair<Prop, Prop> Apply(Change change, const Prop& prop, Random& random) {
    Prop before = prop, after = prop;
    switch (change) {
        case Change::Add: before.isPresent = false; break;
        case Change::Remove: after.isPresent = false; break;
        case Change::Swap: after.emoji = random.Pick(prop.zone->props).emoji; break;
        case Change::Recolour: after.hueDegrees = random.Range(110.0F, 250.0F); break;
        case Change::Mirror: after.isMirrored = !prop.isMirrored; break;
        case Change::Resize: after.Resize(0.62F); break;
    }
    return {before, after};
}

int Difference(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// The patch for a change; nothing when the change is too faint for its grade or reaches the edge of the hit shape.
std::optional<Bitmap> PatchFor(const Bitmap& backdrop, const Area& cell, const std::pair<Prop, Prop>& change,
                               const Grade& grade) {
    Bitmap before = backdrop.Crop(cell), after = before;
    const glm::vec2 origin(cell.x, cell.y);
    DrawProp(before, origin, change.first);
    DrawProp(after, origin, change.second);

    Bitmap patch = after;
    for (Pixel& pixel : patch.pixels) pixel.a = 0;
    int plainlyChanged = 0;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const int difference = Difference(before.At(x, y), after.At(x, y));
            if (difference == 0) continue;
            if (std::min({x, y, cell.width - 1 - x, cell.height - 1 - y}) < RIM) return std::nullopt;
            plainlyChanged += difference >= PLAIN_DIFFERENCE;
            for (int dy = -RIM; dy <= RIM; ++dy) {
                for (int dx = -RIM; dx <= RIM; ++dx) {
                    uint8_t& alpha = patch.At(x + dx, y + dy).a;
                    alpha = std::max<uint8_t>(alpha, std::max(std::abs(dx), std::abs(dy)) < RIM ? 255 : 110);
                }
            }
        }
    }
    if (plainlyChanged < grade.fewestPixels || plainlyChanged < grade.leastShare * patch.pixels.size())
        return std::nullopt;
    AddGrain(patch, origin);
    return patch;
}

}  // namespace

std::vector<Piece> ChoosePieces(const Bitmap& backdrop, std::vector<Prop>& props, Random& random) {
    std::vector<Prop*> unchanged;
    unchanged.reserve(props.size());
    for (Prop& prop : props) unchanged.push_back(&prop);

    std::vector<Piece> pieces;
    const auto addPiece = [&](const Grade& grade, Change kind) {
        random.Shuffle(unchanged);
        for (Prop* prop : unchanged) {
            const auto change = Apply(kind, *prop, random);
            std::optional<Bitmap> patch = PatchFor(backdrop, prop->Cell(), change, grade);
            if (!patch) continue;
            pieces.push_back({grade.difficulty, prop->Cell(), std::move(*patch)});
            *prop = change.first;
            std::erase(unchanged, prop);
            return true;
        }
        return false;
    };
    for (const Grade& grade : GRADES) {
        for (const Change kind : grade.changes) {
            if (!addPiece(grade, kind) && !addPiece(grade, Change::Swap)) Fail("too few props show a change plainly");
        }
    }
    return pieces;
}

}  // namespace glintrove::bake
