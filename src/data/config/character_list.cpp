/*
 * Reads the character list from its bundle and turns the art names in it into templates that build
 * figures and pictures on demand. Loading only binds sprites and sets up the templates; skeletons
 * are parsed when a figure is made. The characters of one load share a single `Skeletons`, which
 * the figure templates keep alive together with the bundle.
 */
#include "data/config/character_list.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/asset_bundle.h"
#include "engine/widgets/image.h"

namespace glintrove {
namespace {

constexpr Vec2 FIGURE_SIZE{640, 660};
// The pivot lies 40 units along the 660 of the height, about 0.06.
constexpr Vec2 FEET{0.5F, 40 / FIGURE_SIZE.y};

/// The bundle's skeletons, each read when a figure needs it and shared by the figures that hold it; a Wumble's outfits
/// share one. Its atlas is a large picture, kept by the rule of `CachedTexture`.
struct Skeletons {
    AssetBundlePtr bundle;
    // Weak, so the map does not keep a skeleton in memory: it goes with its last holder and is
    // parsed again on the next request.
    std::map<std::string, std::weak_ptr<const SkeletonData>> byName = {};
    std::map<std::string, CachedTexture> atlases = {};

    std::shared_ptr<const SkeletonData> Get(const std::string& name, const std::string& atlas) {
        // A reference into the map, so that the assignment below updates the stored entry.
        std::weak_ptr<const SkeletonData>& shared = byName[name];
        std::shared_ptr<const SkeletonData> data = shared.lock();
        if (!data) {
            data = SkeletonData::Parse(bundle->LoadText(name).value_or(""),
                                       atlases[atlas].Get(bundle->PictureDecoder(atlas)));
        }
        // Failed parsing yields an empty skeleton, so callers never get null. It is shared like a
        // real one while something holds it.
        if (!data) data = std::make_shared<SkeletonData>();
        shared = data;
        return data;
    }
};

Template<SkeletonGraphic> Figure(const CharacterSettings& character, const std::shared_ptr<Skeletons>& skeletons,
                                 const std::string& animation) {
    // Character "tock" with "idle" gives the name "tock_idle". The lambda copies the strings and
    // the shared pointer, because it runs after `character` may have been copied elsewhere or
    // destroyed.
    return {fmt::format("{}_{}", character.id, animation),
            [=, skeleton = character.skeleton, atlas = character.atlas, skin = character.skin] {
                const auto figure = Make<SkeletonGraphic>(skeletons->Get(skeleton, atlas), animation);
                figure->SetSkin(skin);
                return figure.Size(FIGURE_SIZE.x, FIGURE_SIZE.y).Pivot(FEET);
            }};
}

Template<> Portrait(const BundledSprite& picture) {
    return {picture.name, [picture] {
                return Make<Image>().Set(&Image::sprite, picture).Set(&Image::fit, Image::Fit::Contain).Fill();
            }};
}

void AttachArt(CharacterSettings& character, const std::shared_ptr<Skeletons>& skeletons) {
    for (BundledSprite* picture :
         {&character.icon, &character.banner, &character.shard, &character.specialTopBG,
          &character.specialCurrentStageBG, &character.normalCurrentStageBG, &character.collection_lv1,
          &character.collection_lv2, &character.collection_lv3, &character.collection_lv4}) {
        // Binding has to come before the `Portrait` calls below, which copy the sprites into their
        // lambdas; a later binding would not reach those copies.
        picture->Bind(skeletons->bundle);
    }
    character.displayModelTemplate = Figure(character, skeletons, "idle");
    character.displayVictoryTemplate = Figure(character, skeletons, "win");
    character.displayDefeatTemplate = Figure(character, skeletons, "lose");
    character.displayIconTemplate = Portrait(character.icon);
    character.displayBannerTemplate = Portrait(character.banner);
    character.displayShardTemplate = Portrait(character.shard);
}

}  // namespace

MemberList CharacterList::Members() {
    return {{"list", list}};
}

std::optional<CharacterList> CharacterList::Load(const AssetBundlePtr& bundle) {
    const std::optional<std::string> text = bundle ? bundle->LoadText("CharacterList") : std::nullopt;
    if (!text) return std::nullopt;
    CharacterList characters;
    characters.FromSerializedData(*text);
    // Made once for the whole list, so that characters naming the same skeleton can share it.
    const auto skeletons = std::make_shared<Skeletons>(Skeletons{bundle});
    for (CharacterSettings& character : characters.list) AttachArt(character, skeletons);
    return characters;
}

}  // namespace glintrove
