/*
 * Shows a level with its progress and animates experience being won. ExpCountUp moves its own
 * copies of level and experience forward and passes them to Show after each step. It draws nothing
 * for the starting values, so call Show with them first.
 */
#include "match/result/experience_bar.h"

#include "data/config/game_settings.h"
#include "data/tables/data_texts.h"
#include "match/hud/match_effects.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// However much was won, it is counted in about this many steps.
constexpr int64_t MOST_STEPS = 24;
constexpr double STEP_SECONDS = 0.04;

int64_t NeededAt(int64_t level) {
    return GameSettings::GetInstance()->GetLevelUpExpForLevel(level);
}

}  // namespace

Node ExperienceBar::View(ExperienceBar& bar) {
    return Group(
               Text({}, 38).At(-235, 0).Size(130, 50).Bind(FIELD(bar.playerLevelText)),
               ProgressBar(BarFill().Bind(FIELD(bar.playerExpFillImage)))
                   .At(15, 0)
                   .Size(350, 46)
                   .Add(Outlined({}, 28).Bind(FIELD(bar.playerExpText))),
               Popping(Text({}, 38, Theme::LEAF)).At(250, 0).Size(104, 50).Bind(FIELD(bar.playerExpGainText)).Hidden(),
               SparkleBurst(18, Theme::SUN, 600).At(-235, 0).Bind(FIELD(bar.levelUpEffect)).Hidden())
        .Size(610, 60);
}

void ExperienceBar::Show(int64_t level, int64_t exp) {
    const int64_t needed = NeededAt(level);
    playerLevelText->text = DataTexts::Format("result_level", level);
    // A need of 0 or less marks the top level, which shows a full bar and avoids dividing by zero.
    playerExpText->text = needed > 0 ? fmt::format("{}/{}", exp, needed) : DataTexts::GetTextForKey("max");
    playerExpFillImage->fillAmount = needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1;
}

Routine ExperienceBar::ExpCountUp(int64_t level, int64_t exp, int64_t gain) {
    playerExpGainText->text = fmt::format("+{}", gain);
    playerExpGainText->SetActive(true);
    // The added 1 keeps the step above zero for small gains. A gain of 100 gives 100 / 24 + 1 = 5,
    // so 20 steps; a gain of 5 goes up by 1 at a time.
    const int64_t step = gain / MOST_STEPS + 1;
    while (gain > 0 && NeededAt(level) > 0) {
        // A step stops at the level's end and the rest stays in the gain. At 98 of 100 with a step
        // of 5, only 2 are added, and the other 3 count towards the next level. The floor of 0
        // keeps a negative amount from raising the gain.
        const int64_t added = std::min({step, gain, std::max<int64_t>(NeededAt(level) - exp, 0)});
        gain -= added;
        exp += added;
        if (exp >= NeededAt(level)) {
            ++level;
            exp = 0;
            // Nothing here hides the burst after a level-up, so it is switched off first to start
            // afresh for the next one.
            levelUpEffect->SetActive(false);
            levelUpEffect->SetActive(true);
        }
        Show(level, exp);
        SoundManager::Play("WUMBLES UISFX015");
        co_await Seconds(STEP_SECONDS);
    }
}

}  // namespace glintrove
