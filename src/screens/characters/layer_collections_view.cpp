/*
 * Builds the album screen and its pages. LayerCollections::View lines up one page for each group
 * under the pager, and UICollectionNode::View gives a page its book, level tabs and photo grid.
 * Taps on tabs and photos go to the page, which passes a photo on through onPhotoTap; arrows, the
 * back button and the backdrop call the layer directly.
 */
#include "engine/animation/particle_system.h"
#include "screens/characters/layer_collections.h"
#include "screens/characters/ui_collection_node.h"
#include "screens/rewards/sparkle_burst.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

using Album = UICollectionNode;

/// A photo is composed at the size it has when held up, and lies on its page this much smaller.
constexpr float PHOTO_SCALE = 0.36F;
// Indexed by level from 0. Reading with at() throws if Album::TOP_LEVEL goes past 4, so a higher
// top level needs another colour here.
constexpr std::array BOOK_COLORS{Theme::MUTED, Color::Hex(0xc98a55), Theme::LEAF, Theme::BLUE, Theme::ROSE};

// Covers and emblems are made for level 0 as well, hence TOP_LEVEL + 1 of each, all stacked in one
// place.
Node Book(Album& page) {
    const auto cover = [&](int level) {
        return Picture("collections/book").Tint(BOOK_COLORS.at(level)).Bind(page.books);
    };
    const auto emblem = [&](int level) {
        // Level 0 gets a padlock of 110, and the stars grow by 14 a level: 152 at level 3.
        return Icon(level == 0 ? "icons/padlock" : "kit/star", 110.0F + 14 * level).At(14, 50).Bind(page.skillIcons);
    };
    return Group(Glow(Theme::SUN, 460).Bind(page.bookLv2_Effect), Rays(WHITE, 520).Bind(page.bookLv3_Effect),
                 Rays(Theme::SUN, 560).Bind(page.bookLv4_Effect), Repeat(Album::TOP_LEVEL + 1, cover),
                 Repeat(Album::TOP_LEVEL + 1, emblem), Outlined({}, 60).At(14, -84).Bind(FIELD(page.skillLevel)),
                 SparkleBurst().Bind(page.upgradeEffect));
}

Node LevelTabs(Album& page) {
    const auto tab = [&](int index) {
        // Switching tabs changes two toggles, one off and one on. Acting on the one turned on
        // gives a single call. Tab index 0 stands for level 1, and level 0 has no tab.
        const auto onChange = [&page, index](bool isOn) {
            if (isOn) page.OnLevelTap(index + 1);
        };
        return Tab("kit/star", Verbatim(std::to_string(index + 1)))
            .Width(170)
            .Bind(FIELD(page.levelTags))
            .OnChange(page, onChange);
    };
    return Row(12, Repeat(Album::TOP_LEVEL, tab)).With<ToggleGroup>();
}

// Scale and tilt sit on the group around the photo, not on the photo. When the photo moves to the
// backdrop it leaves both behind, and it takes them on again when it returns. At 0.36 its 700 by
// 780 becomes 252 by about 281, which fits the cell of 260 by 290.
Node Photo(Album& page, int index) {
    const auto photo = Plate(WHITE, 40)
                           .Size(700, 780)
                           .Bind(FIELD(page.photos))
                           .Add(Icon({}, 630).At(0, 40).Bind(page.characterContainers),
                                Text({}, 76).At(0, -330).Bind(page.photoLabels));
    photo.With<Button>().Tagged(CONFIRM_TAG).OnTap(page, [&page, photo] { page.onPhotoTap(photo.GetObject()); });
    return Group(Group(photo).Scale(PHOTO_SCALE).Rotate(index % 2 == 0 ? 2.5F : -2.5F)).Size(260, 290);
}

}  // namespace

Node UICollectionNode::View(Album& page) {
    // Has the size of a photo cell because it takes the first place in the grid.
    const Node heading = Outlined({}, Theme::TITLE_SIZE, Theme::SUN).Size(260, 290).Bind(FIELD(page.bookSkillLevel));
    return Group(
               Panel().Size(1620, 770), Book(page).At(-580, 0),
               Column(
                   10, LevelTabs(page),
                   Grid(4, 10, heading, Repeat(PHOTO_COUNT, [&](int i) { return Photo(page, i); })).Named("photoGrid"))
                   .At(220, 8))
        .Size(CANVAS_WIDTH, 770);
}

Node LayerCollections::View(LayerCollections& layer) {
    // Pages stand one canvas width apart and are just as wide, which is the step TurnTo slides by.
    // They must be bound in index order, since the layer looks them up by page number.
    const auto page = [&](int index) { return Compose<Album>().At(index * CANVAS_WIDTH, 0).Bind(layer.items); };
    const auto arrow = [](const std::string& icon, Vec2 side, float x) {
        return IconButton(Tone::Blue, icon, 110).Anchor(side).At(x, 70);
    };
    // The backdrop is added last, so it covers the page and takes the taps beside a held photo,
    // which becomes its child.
    return Page(Title("collections_title"), BackButton().Named("closeButton").OnTap(layer, &UILayer::Close),
                Group(Group(Group(Repeat(GROUPS.size(), page)).Bind(layer.pager)).At(0, 76),
                      arrow("kit/arrow_left", LEFT, 22)
                          .Bind(FIELD(layer.leftArrow))
                          .OnTap(layer, &LayerCollections::OnLeftTap),
                      arrow("kit/arrow_right", RIGHT, -22)
                          .Bind(FIELD(layer.rightArrow))
                          .OnTap(layer, &LayerCollections::OnRightTap),
                      Plate(Theme::NIGHT.WithA(0.6F), 36)
                          .Anchor(BOTTOM)
                          .At(0, 20)
                          .Size(1620, 136)
                          .Add(Outlined({}, Theme::HEADING_SIZE, Theme::SUN)
                                   .Size(400, 110)
                                   .At(-580, 0)
                                   .Bind(FIELD(layer.skillName)),
                               Flush(LEFT, Paragraph({}, 1120))
                                   .Tint(WHITE)
                                   .Height(116)
                                   .At(220, 0)
                                   .Bind(FIELD(layer.skillDescription)))))
        .Add(Solid(Theme::SCRIM)
                 .Bind(FIELD(layer.photoBg))
                 .With<Button>()
                 .OnTap(layer, &LayerCollections::OnZoomOutPhoto));
}

}  // namespace glintrove
