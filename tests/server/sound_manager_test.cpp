/*
 * Plays silent clips, published as a bundle on the test server, and follows their sources, volumes
 * and ends frame by frame. The sound manager is one shared instance: Loaded gives it the bundle's
 * address and runs the preload to its end, which has to come before effects are played by name.
 * Clip lengths matter, since the tests count frames against them.
 */
#include "server/sound/sound_manager.h"

#include "bake/sound/ogg.h"
#include "engine/assets/preferences.h"
#include "support/bundle_server_test.h"
#include "support/expected_errors.h"

namespace glintrove {
namespace {

std::string Silence(float seconds) {
    // The vector starts as zeros, which is silence; the same channel then serves as left and
    // right.
    const std::vector<float> channel(static_cast<size_t>(seconds * bake::SAMPLE_RATE));
    return bake::EncodeOgg({channel, channel});
}

class SoundManagerTest : public BundleServerTest {
protected:
    SoundManagerTest() {
        Publish({{"audios", {{"Short.ogg", Silence(0.5F)}, {"Long.ogg", Silence(2)}, {"Theme.ogg", Silence(1)}}}});
    }

    SoundManager& Loaded() {
        SoundManager::GetInstance()->audioAssetURL = server.Address() + "/audios";
        Run(SoundManager::PreloadFromBundle());
        return *SoundManager::GetInstance();
    }
};

TEST_F(SoundManagerTest, AnEffectLastsItsClipAndAStoppedOneDoesNotCutTheNextOnItsSource) {
    SoundManager& sound = Loaded();
    const AudioSource* first = SoundManager::Play("Short");
    // Together with "Short" this makes 32 effects at once. Stopping "Short" frees its source, and
    // "Long" has to get that very one.
    for (int other = 1; other < 32; ++other) SoundManager::Play("Theme");
    sound.StopSFX("Short");
    ASSERT_EQ(SoundManager::Play("Long"), first);
    // The 32 effects are all still running, and one more must find a source nevertheless.
    EXPECT_NE(SoundManager::Play("Short"), nullptr);

    // The 2 seconds of "Long" end between frames 115 and 125. If the end of the stopped "Short"
    // were still pending on this source, "Long" would be cut off after half a second.
    Frames(115);
    EXPECT_TRUE(sound.CheckIfSFXIsPlaying("Long"));
    EXPECT_FALSE(sound.CheckIfSFXIsPlaying("Short"));
    Frames(10);
    EXPECT_EQ(first->clip, nullptr);
}

TEST_F(SoundManagerTest, MusicThatIsSwitchedOffStaysSilent) {
    Shared<Preferences>().SetFloat("Music", 0);
    SoundManager& sound = Loaded();
    SoundManager::PlayBGM("Theme");
    sound.FadeInBGM(1, 1);
    Frames(90);
    // Neither the fade nor this call may override the saved 0: the music counts as playing but is
    // not heard.
    sound.SetBGMVolume(1);
    EXPECT_TRUE(sound.CheckIfBGMIsPlaying("Theme"));
    EXPECT_EQ(sound.MusicSource().Volume(), 0);

    sound.SetVolume(0.5F, 1);
    // Read inside the callback, at the moment the fade ends; -1 would show that the callback did
    // not run.
    float volumeAtTheEnd = -1;
    sound.FadeOutBGM(0.5F, {&sound, [&] { volumeAtTheEnd = sound.MusicSource().Volume(); }});
    Frames(40);
    EXPECT_EQ(volumeAtTheEnd, 0);
    SoundManager::PlayBGM("Long");
    // New music starts at the volume that was set, not at the 0 where the fade left off.
    EXPECT_EQ(sound.MusicSource().Volume(), 0.5F);
}

TEST_F(SoundManagerTest, MusicAskedForAfterAFailedDownloadFetchesTheBundleAgain) {
    server.Answer("/audios", {.status = 500});
    SoundManager& sound = Loaded();
    EXPECT_EQ(SoundManager::Play("Short"), nullptr);

    Publish({{"audios", {{"Theme.ogg", Silence(1)}}}});
    SoundManager::PlayBGM("Theme");
    while (!sound.CheckIfBGMExist("Theme")) Frames();
    const ExpectedError missing("no music \"Nothing\"");
    // An unknown name logs the expected error and leaves the present music running.
    SoundManager::PlayBGM("Nothing");
    EXPECT_TRUE(sound.CheckIfBGMIsPlaying("Theme"));
}

TEST_F(SoundManagerTest, UsesTheSoundCardOnceItIsOpen) {
    // SDL looks at this variable when audio is opened, so it has to be set before Open. The dummy
    // driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput& output = Shared<AudioOutput>();
    const AudioClipPtr clip = AudioClip::FromOgg("hush", Silence(0.25F));
    EXPECT_EQ(output.PlayEffect(clip, false, 1, 1), nullptr);
    output.Open();
    EXPECT_NE(output.PlayEffect(clip, false, 1, 1.5F), nullptr);
    SoundManager::PlayBGM(clip);
    SoundManager::Play(clip, true);
    // Thirty frames outlast the quarter-second clip, so "hush" still plays because of the true
    // passed above.
    Frames(30);
    EXPECT_TRUE(SoundManager::GetInstance()->CheckIfSFXIsPlaying("hush"));
}

}  // namespace
}  // namespace glintrove
