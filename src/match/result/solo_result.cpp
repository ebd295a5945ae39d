/*
 * Dresses the scenery of a cleared stage and plays its two reveals. Reveal sets the colours and
 * sprites first and then lights the earned stars one by one. ShowStarReward is a separate step,
 * which the result screen runs after the experience has been counted, and it slides in a card for
 * each reward that holds an item.
 */
#include "match/result/solo_result.h"

#include <bit>

#include "data/config/game_settings.h"
#include "data/tables/data_stages.h"
#include "data/tables/data_texts.h"
#include "engine/animation/skeleton_graphic.h"
#include "match/global_game_controller.h"
#include "match/hud/match_effects.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int STAR_COUNT = 3;
constexpr int SPECIAL_LEVEL = 2;
constexpr float CARD_PITCH = 190;

}  // namespace

Node SoloResult::View(SoloResult& result) {
    const auto star = [&result](int index) {
        // Spreads the stars in an arc around the middle one. Index 0 gives an offset of -1, so x
        // is -200, y is 262 - 26 = 236 and the tilt is 12; index 1 stays upright at y 262 and is
        // larger.
        const auto offset = static_cast<float>(index - 1);
        return Picture("result/star_frame")
            .At(offset * 200, 262 - std::abs(offset) * 26)
            .Rotate(offset * -12)
            .Scale(index == 1 ? 1.05F : 0.88F)
            .Add(Popping(Picture("result/star"))
                     .Add(SparkleBurst(14, Theme::SUN, 700))
                     .Bind(FIELD(result.stars))
                     .Hidden());
    };
    return Group(
               Solid(WHITE).Set(&Image::fit, Image::Fit::Cover).Bind(FIELD(result.topBG)),
               Rays(WHITE.WithA(0.55F), 1700).At(0, 200),
               Picture("result/hill").Anchor(BOTTOM).Size(CANVAS_WIDTH, 470).Scale(-1, 1).Bind(FIELD(result.bottomBG)),
               Picture("result/hill").Anchor(BOTTOM).Size(CANVAS_WIDTH, 290).Bind(FIELD(result.bottomBG2)),
               Picture("result/stand").At(-650, -268),
               Group().At(-650, -260).Scale(0.9F).Bind(FIELD(result.characterVictoryIconParent)),
               Picture().At(0, 452).Size(700, 130).Bind(FIELD(result.currentStageBG)),
               Outlined({}, 58).At(0, 456).Size(560, 80).Bind(FIELD(result.currentStageText)), Repeat(STAR_COUNT, star),
               Popping(Outlined({}, 104, Theme::SUN)).At(0, 82).Size(680, 130).Bind(FIELD(result.successText)),
               Group().At(650, -40).Bind(FIELD(result.starRewardParent)))
        .Fill();
}

void SoloResult::DressForStage() {
    const DataStage& stage = *GlobalGameController::GetInstance()->selectedStage;
    const auto mapHost = GameSettings::GetInstance()->GetCharacterSettingsByMap(stage.map);
    // A map without a character of its own takes the look of the player's character.
    const CharacterSettings& host = mapHost ? *mapHost : *User::Current()->character;
    currentStageText->text = DataTexts::GetTextForKey(stage.name);
    bottomBG->color = host.color_2;
    bottomBG2->color = host.color_3;
    if (stage.level == SPECIAL_LEVEL) {
        topBG->sprite = host.specialTopBG;
        // The view creates this image as a plain colour, so the flag is cleared for the sprite.
        // Ordinary levels keep it solid and only tint it.
        topBG->isSolid = false;
        currentStageBG->sprite = host.specialCurrentStageBG;
        for (const auto& star : stars) star->sprite = Sprite::Named("result/star_special");
    } else {
        topBG->color = host.color_1;
        currentStageBG->sprite = host.normalCurrentStageBG;
    }
}

Routine SoloResult::Reveal(bool isPerfect) {
    // Comes before the first wait, so the stars have their final sprite by the time they are
    // shown.
    DressForStage();
    const auto character = User::Current()->character;
    character->displayVictoryTemplate.Instantiate(characterVictoryIconParent);
    successText->text = DataTexts::GetTextForKey(isPerfect ? "perfect" : "success");
    co_await Seconds(0.5);
    SoundManager::Play(character->sfxWinning);

    // The mask is read from its highest set bit down.
    const auto mask = static_cast<uint32_t>(std::max(GlobalGameController::GetInstance()->starCompleted, 0));
    const auto digits = static_cast<int>(std::bit_width(mask));
    // Mask 5 is binary 101 and has 3 digits: i = 0 reads 1, i = 1 reads 0 and i = 2 reads 1, so
    // the first and third stars light up. A mask of 0 has no digits and skips the loop. The cap
    // keeps the index within the three stars.
    for (int i = 0; i < std::min(digits, STAR_COUNT); ++i) {
        // Skips the wait as well, so an unearned star leaves no gap in the rhythm.
        if ((mask >> (digits - 1 - i) & 1) == 0) continue;
        stars[i]->SetActive(true);
        SoundManager::Play(fmt::format("Star {}", i + 1));
        co_await Seconds(0.4);
    }
}

Node SoloResult::RewardCard(const ItemCount& item) {
    const GameSettings& settings = *GameSettings::GetInstance();
    const auto owner = settings.GetCharacterSettingsByShard(item.id);
    // An item that is some character's shard shows that character's shard art; others use the
    // shared reward sprite.
    const Node picture = owner ? Group(owner->displayShardTemplate.Compose())
                               : Node(Icon(settings.sharedRewardSettings.GetSpriteForReward(item.id), 130));
    return Picture("result/card")
        .Size(380, 170)
        .Named("starReward")
        .Add(picture.Size(130).At(-85, 4), Text(Verbatim(fmt::format("X{}", item.qty)), 64).At(85, 4).Size(170, 80),
             Icon("result/star", 76).At(-180, 72).Rotate(16));
}

Routine SoloResult::ShowStarReward(Rewards starRewards) {
    // Done before the layout, so that empty rewards take up no room, and because front() below
    // needs at least one item.
    std::erase_if(starRewards.items, [](const Reward& reward) { return reward.item.empty(); });
    // Centres the column on 0: two cards sit at 95 and -95, three at 190, 0 and -190. The size
    // becomes a float before 1 is taken away, so an empty list does not wrap round.
    float y = CARD_PITCH * (static_cast<float>(starRewards.items.size()) - 1) / 2;
    for (const Reward& reward : starRewards.items) {
        Object& card = Instantiate(RewardCard(reward.item.front()).At(CANVAS_WIDTH / 3, y), starRewardParent);
        card.MoveXTo(0, 0.35F).Eased(Ease::OutBack);
        y -= CARD_PITCH;
        // Longer than the 0.35 seconds of the slide, so one card has settled before the next sets
        // off.
        co_await Seconds(0.5);
    }
}

}  // namespace glintrove
