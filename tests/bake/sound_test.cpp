/*
 * Scores written as text are parsed into timed notes and synthesized into stereo samples. The
 * tests check the notes, the messages for mistakes, and properties of the sound such as the seam
 * of a loop and its peak. All of them play on the same two instruments, a tone and a drum.
 */
#include <gmock/gmock.h>

#include "bake/sound/synthesizer.h"

namespace glintrove::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Instruments Band() {
    return ParseInstruments("tone sine release=0.3\ndrum noise partials=1:1:0.05");
}

Stereo Play(const std::string& score) {
    return Synthesize(ParseScores(score, Band()).at(0), Band());
}

TEST(Score, TimesNotesAndRepeatsShortTracksOfALoop) {
    // A step lasts 0.5 and a bar has two. A4 and Bb4 sound together for two steps, from 0 to 1.
    // The second tone line goes on from there: a rest, then a glide from 60 to 66 at 1.5. The drum
    // fills just one bar, so it is played again at 1.
    const Score score =
        ParseScores("loop Two Words\nstep 0.5 bar 2\ntone 1 A4+Bb4*2 |\ntone 1 . C4>F#4 |\ndrum 1 x .", Band()).at(0);
    std::vector<std::string> notes;
    for (const Note& note : score.notes)
        notes.push_back(
            fmt::format("{} {}+{} {}>{}", note.instrument, note.start, note.length, note.pitch, note.endPitch));
    EXPECT_EQ(score.name, "Two Words");
    EXPECT_THAT(notes, testing::UnorderedElementsAre("tone 0+1 69>69", "tone 0+1 70>70", "tone 1.5+0.5 60>66",
                                                     "drum 0+0.5 60>60", "drum 1+0.5 60>60"));
}

TEST(Score, NamesTheLineOfAMistake) {
    for (const auto& mistake :
         std::map<std::string, std::string>{{"tone 1 H4", "line 2: \"H4\" is not a note"},
                                            {"tone 1 C4*7 |", "line 2: a bar has 7 steps"},
                                            {"tuba 1 C4", "line 2: \"tuba\" is not an instrument"},
                                            {"tone 1 C4*3\ndrum 1 x x", "does not fill the loop"}}) {
        EXPECT_THAT([&] { ParseScores("loop A\n" + mistake.first, Band()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST(Synthesizer, ALoopJoinsWithoutAClick) {
    // The note starts on the second step, so its release and reverb run past the end and must go
    // on at the beginning.
    const std::vector<float> left = Play("loop A\nstep 0.26 reverb 0.3\ntone 1 . A2")[0];
    float largestStep = 0;
    for (size_t index = 1; index < left.size(); ++index)
        largestStep = std::max(largestStep, std::abs(left[index] - left[index - 1]));
    // Two steps of 0.26 at 44100 samples a second give 22932, so the tail adds no length.
    EXPECT_EQ(left.size(), 22932U);
    // The loop must end well away from zero, or the check of the seam below would prove nothing.
    EXPECT_GT(std::abs(left.back()), 4 * largestStep);
    EXPECT_LE(std::abs(left.front() - left.back()), largestStep);
}

TEST(Synthesizer, MatchesLevelsWhateverTheGain) {
    const float quiet = std::ranges::max(Play("sound A\ntone 0.01 A4*3")[0]);
    EXPECT_NEAR(std::ranges::max(Play("sound A\ntone 9 A4*3")[0]), quiet, 0.001);
    // Six decibels down is a factor of about 0.501, which the tolerance allows for.
    EXPECT_NEAR(std::ranges::max(Play("sound A\nlevel -6\ntone 9 A4*3")[0]), quiet / 2, 0.002);
}

}  // namespace
}  // namespace glintrove::bake
