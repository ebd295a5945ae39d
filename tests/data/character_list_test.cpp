/*
 * Walks the server's character table and makes sure that the baked bundles have a settings entry,
 * art and sounds for each row. The table is the reference: a character found only in the bundle
 * goes unnoticed. It reads the real content folder, so the content must be baked before the test
 * runs.
 */
#include "data/config/character_list.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_bundle.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using CharacterListTest = EngineTest;

AssetBundlePtr BakedBundle(const std::string& name) {
    // A missing bundle file makes value() throw, which fails the test at once.
    return AssetBundle::Open(name, ReadFile(ContentFolder() / "bundles" / name).value());
}

// A missing picture, bone or animation is a logged error, and so fails this test.
TEST_F(CharacterListTest, EveryCharacterOfTheTableHasItsArtAndItsVoice) {
    const CharacterList characters = CharacterList::Load(BakedBundle("character_list")).value();
    const AssetBundlePtr sounds = BakedBundle("audios");
    const auto table = nlohmann::json::parse(ReadFile(ContentFolder() / "server/tables/character.json").value());
    for (const auto& row : table.at("items")) {
        // The search compares the row's id with the id member of each settings entry.
        const auto character =
            std::ranges::find(characters.list, row.at("id").get<std::string>(), &CharacterSettings::id);
        ASSERT_NE(character, characters.list.end()) << row.at("id");
        for (const Template<>& art : std::initializer_list<Template<>>{
                 character->displayModelTemplate, character->displayVictoryTemplate, character->displayDefeatTemplate,
                 character->displayIconTemplate, character->displayBannerTemplate, character->displayShardTemplate}) {
            // Instantiating is what makes the parts of the template load, so the instance can go
            // straight away.
            art.Instantiate().Destroy();
        }
        for (const Sprite picture : {character->collection_lv4, character->specialTopBG}) EXPECT_TRUE(picture);
        for (const std::string& cry :
             {character->sfxIdle, character->sfxProvoke, character->sfxSad, character->sfxWinning}) {
            // The settings name their sounds by text alone, so a misspelt name would show only
            // here, on looking it up in the audio bundle.
            EXPECT_TRUE(sounds->LoadText(cry)) << cry;
        }
    }
}

}  // namespace
}  // namespace glintrove
