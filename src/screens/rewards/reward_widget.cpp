/*
 * Shows one part of a reward as a picture and an amount. Every setter goes through Show, which
 * first clears what an earlier part left behind, so a widget can be set again for another part.
 */
#include "screens/rewards/reward_widget.h"

#include "core/pool_helper.h"
#include "data/config/character_settings.h"
#include "data/config/game_settings.h"
#include "data/rules/item_count.h"
#include "data/tables/data_items.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {

void RewardWidget::SetCredit(int64_t amount) {
    Show("icons/gem", fmt::format("x{}", amount));
}

void RewardWidget::SetCoin(int64_t amount) {
    Show("icons/coin", fmt::format("x{}", amount));
}

void RewardWidget::SetExp(int64_t amount) {
    // Experience has no icon, so the text names it.
    Show({}, fmt::format("{} +{}", DataTexts::GetTextForKey("xp"), amount));
}

void RewardWidget::SetStamina(int64_t amount) {
    Show("icons/stamina", fmt::format("+{}", amount));
}

void RewardWidget::SetChannelScore(int64_t amount) {
    Show("icons/trophy", fmt::format("+{}", amount));
}

void RewardWidget::SetItem(const ItemCount& count) {
    const GameSettings& settings = *GameSettings::GetInstance();
    const auto item = settings.GetItemSettings(count.id);
    // A shard passes an empty name too, which leaves the icon's place to the model below. An item
    // without settings shows just its amount.
    Show(item && item->type == "chest_ticket" ? "icons/ticket" : "", fmt::format("+{}", count.qty));

    const auto character = settings.GetCharacterSettingsByShard(count.id);
    // Must come after Show, which empties the holder and switches it off.
    if (item && item->type == ItemCount::CHARACTER_SHARD && character) {
        characterShardIconParent->SetActive(true);
        PoolHelper::QuickSpawn(PoolType::UI, character->displayShardTemplate, characterShardIconParent);
    }
}

void RewardWidget::OnDespawned() {
    // Clears the shard's model so that it does not outlast this use of the widget.
    DespawnChildren(*characterShardIconParent);
    UINode::OnDespawned();
}

void RewardWidget::Show(const std::string& sprite, std::string amount) {
    DespawnChildren(*characterShardIconParent);
    characterShardIconParent->SetActive(false);
    icon->SetActive(!sprite.empty());
    if (!sprite.empty()) icon->sprite = Sprite::Named(sprite);
    qtyText->text = std::move(amount);
}

}  // namespace glintrove
