#include "app/menu/tv_controller.h"

#include <gtest/gtest.h>

#include "app/menu/game_menu_ui_manager.h"
#include "engine/widgets/image.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

TEST(TVController, ShowsAPhotoInTheLobbysFirstFrame) {
    // Ready as soon as the lobby's state has begun, before the lobby's first frame is drawn.
    const LiveGame game;
    EXPECT_TRUE(GameMenuUIManager::Instance()->tv->TVImage->sprite) << "loaded while the title was still up";
}

}  // namespace
}  // namespace glintrove
