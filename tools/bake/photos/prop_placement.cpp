#include "bake/photos/props.h"
#include "data/photos/photo_data.h"
#include "engine/physics/collider.h"

namespace glintrove::bake {
namespace {

constexpr int CELL_MARGIN = 4;
/// Of this many places tried, a prop takes the one farthest from the others.
constexpr int TRIES = 25;
/// One that finds no room tries on, ever smaller.
constexpr int MOST_TRIES = 1500;
constexpr float SMALLEST_SHARE = 0.72F;
constexpr float MOST_TILT = 10;

bool Stands(const Zone& zone) {
    return zone.kind != Zone::Kind::Air && zone.kind != Zone::Kind::Wall;
}

Rect ToRect(const Area& area) {
    return Rect::Between({area.x, area.y}, {area.x + area.width, area.y + area.height});
}

Rect BoundsOf(const Zone& zone) {
    Vec2 min = zone.outline[0], max = min;
    for (const Vec2& point : zone.outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

/// A random place in the zone; on a line, one near the `index`th of its evenly spaced spots.
Vec2 PlaceIn(const Zone& zone, int index, Random& random) {
    if (zone.outline.size() == 2) {
        return Lerp(zone.outline[0], zone.outline[1], (index + random.Range(0.47F, 0.53F)) / zone.count);
    }
    Vec2 place;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        place = BoundsOf(zone).At({random.Value(), random.Value()});
        if (PolygonContains(zone.outline, place)) return place;
    }
    return zone.outline[0];
}

/// How far it is from its nearest neighbour; negative where it cannot be.
float Room(const Prop& prop, const std::vector<Prop>& others) {
    const Rect cell = ToRect(prop.Cell()), frame = Rect::Between({}, PHOTO_DISPLAY_SIZE).Inset(2);
    if (cell.Intersection(frame) != cell) return -1;
    float room = frame.width;
    for (const Prop& other : others) {
        if (cell.Overlaps(ToRect(other.Cell()))) return -1;
        room = std::min(room, glm::distance(prop.centre, other.centre));
    }
    return room;
}

void Fill(const Zone& zone, bool isMirrored, std::vector<Prop>& props, Random& random) {
    std::vector<PropKind> kinds;
    // Repeats leave out the first kind, which may be a sun or a moon.
    for (int i = 0, kindCount = static_cast<int>(zone.props.size()); i < zone.count && kindCount > 0; ++i) {
        kinds.push_back(zone.props[i < kindCount || kindCount == 1 ? i % kindCount : 1 + (i - 1) % (kindCount - 1)]);
    }
    random.Shuffle(kinds);
    if (zone.outline.size() > 2) std::ranges::stable_sort(kinds, std::greater{}, &PropKind::scale);

    const Rect bounds = BoundsOf(zone);
    for (int index = 0; index < std::ssize(kinds); ++index) {
        Prop best;
        float bestRoom = -1;
        for (int attempt = 0; attempt < (bestRoom < 0 ? MOST_TRIES : TRIES); ++attempt) {
            Prop prop{&zone, kinds[index].emoji, PlaceIn(zone, index, random)};
            const float nearness = bounds.height > 0 ? (prop.centre.y - bounds.y) / bounds.height : 0;
            prop.size = Lerp(zone.farSize, zone.nearSize, nearness) * kinds[index].scale *
                        Lerp(1.0F, SMALLEST_SHARE, static_cast<float>(attempt) / MOST_TRIES);
            if (Stands(zone)) prop.centre.y -= prop.size * 0.46F;
            if (isMirrored) prop.centre.x = PHOTO_DISPLAY_SIZE.x - prop.centre.x;
            if (const float room = Room(prop, props); room > bestRoom) {
                best = prop;
                bestRoom = room;
            }
        }
        if (bestRoom < 0) continue;
        if (zone.kind == Zone::Kind::Air) best.tiltDegrees = random.Range(-MOST_TILT, MOST_TILT);
        best.isMirrored = zone.kind != Zone::Kind::Wall && zone.kind != Zone::Kind::Shelf && random.Range(0, 2) == 0;
        props.push_back(best);
    }
}

}  // namespace

Area Prop::Cell() const {
    const float reach = zone->kind == Zone::Kind::Air ? 0.57F : 0.54F;
    const int half = static_cast<int>(std::ceil(size * reach)) + CELL_MARGIN;
    return {RoundToInt(centre.x) - half, RoundToInt(centre.y) - half, 2 * half, 2 * half};
}

void Prop::Resize(float factor) {
    if (Stands(*zone)) centre.y += size * (1 - factor) * 0.46F;
    size *= factor;
}

std::vector<Prop> PlaceProps(const PhotoRecipe& recipe, Random& random) {
    // Lines leave their props no choice of place, so they go first; then the zones with the largest props.
    std::vector<const Zone*> zones;
    for (const auto& [name, zone] : recipe.zones) zones.push_back(&zone);
    std::ranges::stable_sort(zones, {},
                             [](const Zone* zone) { return std::pair(zone->outline.size() > 2, -zone->nearSize); });

    std::vector<Prop> props;
    for (const Zone* zone : zones) Fill(*zone, recipe.isMirrored, props, random);
    return props;
}

}  // namespace glintrove::bake
