/*
 * Turns a verdict into the matching prompt and hands on what is to happen when the player goes to
 * the shop.
 */
#include "screens/powerups/powerup_prompts.h"

#include "app/menu/game_menu_ui_manager.h"
#include "data/tables/data_texts.h"

namespace glintrove {

// Added and Locked match neither branch and pass silently, so callers need not filter; a locked
// power-up is for them to explain.
void PromptIfShort(PowerupPicks::Verdict verdict, const Callback<>& onGoToShop) {
    const std::string title = DataTexts::GetTextForKey("warning");
    if (verdict == PowerupPicks::Verdict::ShortOfGems) {
        GameMenuUIManager::Instance()->PromptNotEnoughGem(title, DataTexts::GetTextForKey("not_enough_gem"),
                                                          onGoToShop);
    } else if (verdict == PowerupPicks::Verdict::ShortOfCoins) {
        GameMenuUIManager::Instance()->PromptNotEnoughCoin(title, DataTexts::GetTextForKey("not_enough_coin"),
                                                           onGoToShop);
    }
}

}  // namespace glintrove
