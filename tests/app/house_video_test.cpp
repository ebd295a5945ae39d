/*
 * Plays the house video twice and checks that its picture is freed after each play and there again
 * for the next. The texture is watched through a weak pointer, which does not keep it alive and so
 * expires once the last owner lets go.
 */
#include "app/ads/house_video.h"

#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using HouseVideoTest = EngineTest;

TEST_F(HouseVideoTest, LetsGoOfItsPicturesOnceOverAndShowsThemWhenPlayedAgain) {
    for (int play = 1; play <= 2; ++play) {
        bool hasEnded = false;
        // Stays false for a video that ends unwatched, so the check below covers both.
        HouseVideo::Play([&](bool wasWatched) { hasEnded = wasWatched; });
        Frames();
        const HouseVideo* video = Shared<World>().Find<HouseVideo>();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(video->meadow->sprite) << "play " << play;
        ASSERT_TRUE(video->product->sprite) << "play " << play;
        EXPECT_GT(video->product->GetObject().sizeDelta.x, 0) << "at its picture's size";
        const std::weak_ptr<Texture> meadow = video->meadow->sprite.texture;

        // One second more than the video lasts, so that its end falls within these frames.
        Frames(RoundToInt((HouseVideo::SECONDS + 1) * FRAMES_PER_SECOND));
        ASSERT_TRUE(hasEnded);
        // Waiting in its pool, it holds nothing, and so neither does the display.
        EXPECT_TRUE(meadow.expired()) << "play " << play;
    }
}

}  // namespace
}  // namespace glintrove
