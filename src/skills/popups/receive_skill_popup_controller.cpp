/*
 * Fills a banner with a power-up's icon and name and the caster's colour and character, then runs
 * the rest of its life in one routine: in from the left, a rest, out again, destroyed. The view
 * places it off screen, so it stays unseen until ShowReceiveSkillPopup starts that routine.
 */
#include "skills/popups/receive_skill_popup_controller.h"

#include "data/config/character_settings.h"
#include "data/config/powerup_settings.h"
#include "data/tables/data_texts.h"
#include "match/global_game_controller.h"
#include "match/net/player_id_reorder.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float SLIDE_DISTANCE = 970;
constexpr float SLIDE_SECONDS = 0.2F;
constexpr float SECONDS_UNTIL_LEAVING = 1.8F;
constexpr float LINGER_SECONDS = 0.5F;

}  // namespace

Node ReceiveSkillPopupController::View(ReceiveSkillPopupController& banner) {
    constexpr float WIDTH = 800;
    // The first term is the x at which a banner 800 wide touches the canvas's left edge. Taking
    // off the slide distance, which is more than 800, hides it beyond that edge.
    return Picture("skills/received_banner")
        .Bind(banner.background)
        .At((WIDTH - CANVAS_WIDTH) / 2 - SLIDE_DISTANCE, 250)
        .Add(Rocking(Group().Size(190).At(-280, 12).Bind(FIELD(banner.characterIconParent)), 5, 0.5F),
             Outlined({}, 52).Bind(FIELD(banner.text)).Size(360, 90).At(10, 0),
             Icon({}, 110).Bind(FIELD(banner.skillIcon)).At(260, 0));
}

void ReceiveSkillPopupController::ShowReceiveSkillPopup(const PowerupSettings& settings, int casterSeat) {
    background->color = GlobalGameController::PLAYER_COLOR.at(PlayerIDReorder::GetIndexForPlayerIndex(casterSeat));
    skillIcon->sprite = Sprite::Named(settings.skillPopupIcon);
    text->text = DataTexts::GetTextForKey(settings.id + "_name");
    text->material.outlineColor = Lerp(settings.textMaterial, Theme::INK, 0.6F);

    const auto caster = GlobalGameController::GetInstance()->GetUser(casterSeat);
    // Without a user or a character the banner still slides, but with no character icon and no
    // sound.
    const CharacterSettings* character = caster ? caster->character.get() : nullptr;
    if (character) character->displayIconTemplate.Instantiate(characterIconParent);
    StartRoutine(Slide(character ? character->sfxProvoke : ""));
}

// Takes the name by value, since the routine runs on after its caller's string is gone.
Routine ReceiveSkillPopupController::Slide(std::string provokeSound) {
    co_await GetObject().MoveXTo(SLIDE_DISTANCE, SLIDE_SECONDS).Relative();
    if (!provokeSound.empty()) SoundManager::Play(provokeSound);
    // Counted from the start of the slide in: 1.8 - 0.2 leaves 1.6 s at rest.
    co_await Seconds(SECONDS_UNTIL_LEAVING - SLIDE_SECONDS);
    co_await GetObject().MoveXTo(-SLIDE_DISTANCE, SLIDE_SECONDS).Relative();
    co_await Seconds(LINGER_SECONDS);
    GetObject().Destroy();
}

}  // namespace glintrove
