/*
 * Stores characters and the levels a user has them at, then checks the level of a whole group.
 */
#include "match/global_game_controller.h"

#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

using GlobalGame = EngineTest;

TEST_F(GlobalGame, ACollectionIsAtItsLowestLevelOnceItIsComplete) {
    StoreRecord("character", R"({"items": [{"id": "a", "group": "original"}, {"id": "b", "group": "original"},
                                           {"id": "c", "group": "outfit_a"}, {"id": "d", "group": "outfit_a"}]})");
    StoreRecord("user_character", R"({"items": [{"character_id": "a", "level": 4}, {"character_id": "b", "level": 2},
                                                {"character_id": "c", "level": 4}]})");
    // Both members are owned, at levels 4 and 2, so the lower one counts.
    EXPECT_EQ(GlobalGameController::GetCollectionSkillLevel("original"), 2);
    // Character d is not owned, so the level 4 of c gives the group nothing.
    EXPECT_EQ(GlobalGameController::GetCollectionSkillLevel("outfit_a"), 0);
}

}  // namespace
}  // namespace glintrove
