#include "app/menu/tv_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "app/menu/game_menu_ui_manager.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

TEST(TVController, ShowsAPhotoInTheLobbysFirstFrameAndAnotherAfterEachNoise) {
    // Ready as soon as the lobby's state has begun, before the lobby's first frame is drawn.
    LiveGame game;
    const TVController& tv = *GameMenuUIManager::Instance()->tv;
    ASSERT_TRUE(tv.TVImage->sprite) << "loaded while the title was still up";

    // Each photo is fetched while the one before it is on show.
    // Kept, so that no two of them can share an address.
    std::set<std::shared_ptr<Texture>> shown{tv.TVImage->sprite.texture};
    for (int turn = 0; turn < 3; ++turn) {
        game.Until([&] { return !tv.channelBadge->GetObject().IsActive(); }, 10);
        game.Until([&] { return tv.channelBadge->GetObject().IsActive(); }, 10);
        shown.insert(tv.TVImage->sprite.texture);
    }
    EXPECT_EQ(shown.size(), 4U);
}

}  // namespace
}  // namespace glintrove
