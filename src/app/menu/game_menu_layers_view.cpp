/*
 * Builds the views that lie over the lobby's menu, grouped by scene layer: screens, matchmaking,
 * blockers, title and prompts. Most entries are spawners, which stand for a screen until one is
 * wanted; the menu's methods then call `Spawn` on the field that the entry is bound to. The link
 * between the two is the binding: a spawner missing here leaves its field unset, and the method
 * that uses it has nothing to spawn from. A new screen therefore needs a field in the menu, an
 * entry here and a place in the right layer.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/layer_settings.h"
#include "app/menu/layer_start.h"
#include "app/menu/layer_title.h"
#include "app/menu/menu_matchmaking.h"
#include "app/scene_layers.h"
#include "screens/characters/layer_character_selection.h"
#include "screens/chests/layer_chest_open.h"
#include "screens/chests/layer_chests.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_buy_stamina.h"
#include "screens/dialogs/layer_confirm_message.h"
#include "screens/dialogs/layer_message.h"
#include "screens/dialogs/layer_prompt_grant_permission.h"
#include "screens/dialogs/layer_prompt_not_enough_gem.h"
#include "screens/dialogs/layer_prompt_purchase.h"
#include "screens/dialogs/layer_prompt_quest_reset.h"
#include "screens/dialogs/layer_prompt_spend_gem.h"
#include "screens/friends/layer_friend.h"
#include "screens/friends/layer_player_info.h"
#include "screens/goals/goal_screens.h"
#include "screens/notices/layer_notice.h"
#include "screens/notices/layer_notification_bar.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "screens/private_room/layer_private_match.h"
#include "screens/rankings/channel_level_up_effect.h"
#include "screens/rankings/layer_versus_ranking.h"
#include "screens/rankings/layer_world_ranking.h"
#include "screens/rewards/new_item_popups.h"
#include "screens/shop/layer_pop_banner.h"
#include "screens/shop/layer_shop.h"
#include "screens/skills/layer_equipped_skills.h"
#include "screens/stages/layer_stage.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

using Menu = GameMenuUIManager;

/// A screen is drawn over those listed before it, so each stands after every screen that can open it.
Node Screens(Menu& menu) {
    // The notification bar is last and so lies over all the others, while the reward popups come
    // after `LayerChestOpen` and are drawn over the chest. A new screen goes below the last one
    // that can open it and above the first one that it opens itself. The two prompts for missing
    // gems and coins are the same class: the second spawner builds it with `CoinView`, so it needs
    // a field of its own, and `PromptNotEnoughCoin` has to spawn from that one.
    return SceneLayerView(SceneLayer::Screens)
        .Add(Spawner<LayerStage>().Bind(FIELD(menu.spawnerLayerStage)),
             Spawner<LayerVersusRanking>().Bind(FIELD(menu.spawnerLayerVersusRanking)),
             Spawner<LayerWorldRanking>().Bind(FIELD(menu.spawnerLayerPVPWorldRanking)),
             Spawner<LayerFriend>().Bind(FIELD(menu.spawnerLayerFriend)),
             Spawner<LayerNotice>().Bind(FIELD(menu.spawnerLayerNotice)),
             Spawner<LayerCharacterSelection>().Bind(FIELD(menu.spawnerLayerCharacter)),
             Spawner<LayerEquippedSkills>().Bind(FIELD(menu.spawnerLayerSkills)),
             Spawner<LayerSettings>().Bind(FIELD(menu.spawnerLayerSettings)),
             Spawner<LayerPrivateMatch>().Bind(FIELD(menu.spawnerLayerPrivateMatch)),
             Spawner<LayerPowerupSelection>().Bind(FIELD(menu.spawnerLayerPowerupSelection)),
             Spawner<LayerPlayerInfo>().Bind(FIELD(menu.spawnerLayerPlayerInfo)),
             Spawner<LayerChests>().Bind(FIELD(menu.spawnerLayerChests)),
             Spawner<LayerQuest>().Bind(FIELD(menu.spawnerLayerQuest)),
             Spawner<LayerAchievement>().Bind(FIELD(menu.spawnerLayerAchievement)),
             Spawner<LayerShop>().Bind(FIELD(menu.spawnerLayerShop)),
             Spawner<LayerBuyStamina>().Bind(FIELD(menu.spawnerLayerBuyStamina)),
             Spawner<LayerPromptQuestReset>().Bind(FIELD(menu.spawnerLayerPromptQuestReset)),
             Spawner<LayerPopBanner>().Bind(FIELD(menu.spawnerLayerPopBanner)),
             Spawner<LayerChestOpen>().Bind(FIELD(menu.spawnerLayerChestOpen)),
             Spawner<LayerPromptPurchase>().Bind(FIELD(menu.spawnerLayerPromptPurchase)),
             Spawner<LayerPromptSpendGem>().Bind(FIELD(menu.spawnerLayerPromptSpendGem)),
             Spawner<LayerPromptNotEnoughGem>().Bind(FIELD(menu.spawnerLayerPromptNotEnoughGem)),
             Spawner<LayerPromptNotEnoughGem, &LayerPromptNotEnoughGem::CoinView>().Bind(
                 FIELD(menu.spawnerLayerPromptNotEnoughCoin)),
             Spawner<LayerPopNewReward>().Bind(FIELD(menu.spawnerLayerPopNewReward)),
             Spawner<LayerPopNewSkill>().Bind(FIELD(menu.spawnerLayerPopNewSkill)),
             Spawner<LayerPopNewCharacter>().Bind(FIELD(menu.spawnerLayerPopNewCharacter)),
             Spawner<LayerNotificationBar>().Bind(FIELD(menu.spawnerLayerNotificationBar)));
}

// Starts hidden, and the menu switches it on through the field that the caller binds. The binding
// lands on the outermost node, so the sparkle and the words appear and vanish together with it.
Node Waiting(const Words& words) {
    return Scrim().Hidden().Add(Spinning(Icon("kit/sparkle", 120), -180).Tint(Theme::SUN).At(0, 50),
                                Outlined(words).At(0, -70));
}

}  // namespace

std::vector<Node> GameMenuUIManager::LayerViews(Menu& menu) {
    // The channel effect and the matchmaking view are composed straight into their layer, without
    // a spawner, so they are there from the start. Among the blockers the plain one comes first
    // and the reconnecting one last, which puts the news of a lost connection on top when several
    // are on at once. Alerts, confirmations and the permission prompt have a layer apart from
    // `Screens`, so their place does not depend on the order kept there; the gem and purchase
    // prompts do follow that order.
    return {Screens(menu),
            SceneLayerView(SceneLayer::Matching)
                .Add(Compose<ChannelLevelUpEffect>().Bind(menu.channelEffect), Compose<MenuMatchmaking>()),
            SceneLayerView(SceneLayer::Blockers)
                .Add(Blocker().Hidden().Bind(FIELD(menu.blockRayCast)),
                     Waiting("lobby_loading").Bind(FIELD(menu.blockRayCastWithLoadingText)),
                     Waiting("lobby_reconnecting").Bind(FIELD(menu.ReconnectScreen))),
            SceneLayerView(SceneLayer::Title)
                .Add(Spawner<LayerMessage>().Bind(FIELD(menu.spawnerLayerMessage)),
                     Spawner<LayerTitle>().Bind(FIELD(menu.spawnerLayerTitle)),
                     Spawner<LayerStart>().Bind(FIELD(menu.spawnerLayerStart))),
            SceneLayerView(SceneLayer::Prompts)
                .Add(Spawner<LayerPromptGrantPermission>().Bind(FIELD(menu.spawnerLayerPromptGrantPermission)),
                     Spawner<LayerConfirmMessage>().Bind(FIELD(menu.spawnerLayerPromptConfirmMessage)),
                     Spawner<LayerAlert>().Bind(FIELD(menu.spawnerLayerAlert)))};
}

}  // namespace glintrove
