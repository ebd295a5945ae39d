/*
 * Builds the lobby as a tree of nodes and wires it to the menu. Small builders return one piece
 * each; Bind stores the made widget in a field of the menu, and OnTap leads to a method of the
 * menu, one of its spawners or the room panel. View puts the pieces together, and their order
 * there decides what lies over what. The handlers refer to the menu, so it has to outlive the
 * nodes.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/left_tabs_toggle.h"
#include "app/menu/tv_controller.h"
#include "screens/chests/chest_open_timer.h"
#include "screens/private_room/private_room_panel.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

using Menu = GameMenuUIManager;

// The clouds share one picture but differ in size, path and timing (17, 13 and 11), so they do not
// move in step. The second has a negative horizontal scale, which mirrors it.
Node Scenery() {
    return Picture("lobby/backdrop")
        .Fill()
        .Add(Bobbing(Picture("lobby/cloud").At(-660, 280).Scale(0.8F), {46, 4}, 17),
             Bobbing(Picture("lobby/cloud").At(-170, 230).Scale(-0.55F, 0.55F), {-34, 6}, 13),
             Bobbing(Picture("lobby/cloud").At(860, 110).Scale(0.55F), {24, 5}, 11),
             Pulsing(Icon("icons/sparkles", 64).At(-390, 320), 0.15F, 2.4F));
}

// The whole plate is one button. Its texts and the gender picture start empty and are filled later
// through the bound fields.
Node Profile(Menu& menu) {
    return Tappable(
               Group(
                   Icon("kit/star", 108).At(-176, 2).Add(Outlined({}, 42).Size(60, 50).At(0, -4).Bind(FIELD(menu.lv))),
                   Icon({}, 42).At(-88, 24).Bind(FIELD(menu.genderImage)),
                   NameLabel(Flush(LEFT, Text({}, 40, WHITE))).Size(250, 50).At(68, 24).Bind(FIELD(menu.playername)),
                   ProgressBar(BarFill().Bind(FIELD(menu.playerExpFillImage)))
                       .Size(300, 34)
                       .At(42, -26)
                       .Add(Outlined({}, 26).Bind(FIELD(menu.playerExpText)))))
        .Size(470, 116)
        .Bind(FIELD(menu.profileButton))
        .OnTap(menu, &Menu::OnPlayerNameClick);
}

// Picture and text start empty here too, and are set through channelBg and channelText.
Node League(Menu& menu) {
    return Group(Icon({}, 88).At(-100, 0).Bind(FIELD(menu.channelBg)),
                 Flush(LEFT, Text({}, 36, WHITE)).Size(180, 50).At(42, 0).Bind(FIELD(menu.channelText)));
}

NodeOf<Button> PlusButton() {
    return IconButton(Tone::Green, "kit/plus", 76);
}

// The icon hangs over the left end of the plate: the plate is 276 wide and ends at -138, while a
// 76 wide icon centred at -116 reaches -154. The figure keeps the position its caller gave it,
// because for stamina it is a group of the count and the timer below it.
Node Balance(Node icon, Node figure, Node plus) {
    return Plate(Theme::NIGHT, 64).Size(276, 68).Add(icon.At(-116, 0), figure, plus.At(108, -3));
}

// Returned unbound, so that each balance can bind it to its own field.
NodeOf<Label> Figure() {
    return Text({}, 40, WHITE).Size(140, 50).At(-4, 0);
}

// The three balances stand 322 apart and their plates are 276 wide, which leaves 46 between them
// for the overhanging icons and plus buttons. A wider plate or another balance means moving the
// neighbours by hand. The coin and gem icons are bound as well, as the targets for flying rewards.
Node Header(Menu& menu) {
    return Solid(Theme::DUSK)
        .Anchor(TOP)
        .Height(Theme::HEADER_HEIGHT)
        .FillWidth()
        .With<CanvasGroup>()
        .Bind(FIELD(menu.topBarArea))
        .Add(Profile(menu).At(-716, 0), League(menu).At(-336, 0),
             Balance(Icon("icons/stamina", 76),
                     Group(Figure().Bind(FIELD(menu.staminaCount)),
                           Outlined({}, 24, Theme::LILAC).At(-6, -42).Bind(FIELD(menu.staminaTime))),
                     PlusButton().Bind(FIELD(menu.staminaAddButton)).OnTap(menu, &Menu::ShowBuyStamina))
                 .At(8, 0)
                 .Named("staminaBalance"),
             Balance(Icon("icons/coin", 72).Bind(FIELD(menu.CoinPos)), Figure().Bind(FIELD(menu.coin)),
                     PlusButton().Bind(FIELD(menu.ShopCoinsButton)).OnTap(menu, [&menu] { menu.ToShop("coin_shop"); }))
                 .At(330, 0),
             Balance(Icon("icons/gem", 72).Bind(FIELD(menu.GemPos)), Figure().Bind(FIELD(menu.diamond)),
                     PlusButton().Bind(FIELD(menu.ShopGemButton)).OnTap(menu, [&menu] { menu.ToShop("credit_shop"); }))
                 .At(652, 0),
             IconButton(Tone::Cream, "icons/gear").At(884, -2).Bind(FIELD(menu.settingsButton)).OnTap(menu, [&menu] {
                 // The spawner is read at the tap and not while the view is built, so it may be
                 // bound after this view has been made.
                 menu.spawnerLayerSettings->SpawnNode();
             }));
}

// The stand starts as an empty group. The button is 460 high and centred at 230, so its lower edge
// is at 0, level with the stand's origin; change the height and the position together.
Node Mascot(Menu& menu) {
    return Group(Group().Bind(FIELD(menu.characterStand)),
                 Make<Button>().Named("mascotButton").Size(340, 460).At(0, 230).OnTap(menu, &Menu::PlayCharacterSFX));
}

// The TV is a composed component, and the menu keeps it in tv. The crown button is added on top of
// it and anchored to its lower right corner, so it moves with the TV.
Node Television(Menu& menu) {
    return Compose<TVController>().Bind(menu.tv).Add(IconButton(Tone::Violet, "icons/crown")
                                                         .Anchor(BOTTOM_RIGHT)
                                                         .At(30, -6)
                                                         .Named("rankingBtn")
                                                         .OnTap(menu, &Menu::ShowPVPWorldRanking));
}

// Returns a button node rather than a plain one, so that the caller can still bind it and give it
// a tap handler.
NodeOf<Button> ModeButton(Tone tone, const std::string& icon, const Words& words) {
    return RaisedButton(tone, Row(28, Icon(icon, 92), Outlined(words, 68))).Size(400, 168);
}

// FIELD supplies the field and its name together, so one use of it fills both parameters. The dot
// starts hidden and shows only when the menu turns it on.
Node Dot(Ref<Object>& field, std::string_view name) {
    return Badge().Hidden().Bind(field, name);
}

// Four tiles lead to the menu, but the room tile calls the panel, which must therefore exist
// before the tiles are built. The chest tile carries a padlock in place of a dot.
Node Tiles(Menu& menu, PrivateRoomPanel& roomPanel) {
    return Row(22,
               TileButton("icons/cart", "lobby_shop")
                   .Bind(FIELD(menu.shopButton))
                   .OnTap(menu, &Menu::GoShop)
                   .Add(Dot(FIELD(menu.newShopItemIndicator))),
               TileButton("icons/gift", "lobby_chests")
                   .Bind(FIELD(menu.chestButton))
                   .OnTap(menu, &Menu::OnChestTap)
                   .Add(Icon("icons/padlock", 56).At(44, 10).Bind(FIELD(menu.chestLock))),
               TileButton("icons/scroll", "lobby_missions")
                   .Bind(FIELD(menu.missionButton))
                   .OnTap(menu, [&menu] { menu.spawnerLayerQuest->SpawnNode(); })
                   .Add(Dot(FIELD(menu.newMissionIndicator))),
               TileButton("icons/medal", "lobby_awards")
                   .Bind(FIELD(menu.achievementButton))
                   .OnTap(menu, [&menu] { menu.spawnerLayerAchievement->SpawnNode(); })
                   .Add(Dot(FIELD(menu.newAchievementIndicator))),
               TileButton("icons/door", "lobby_room")
                   .Bind(FIELD(menu.roomButton))
                   .OnTap(roomPanel, &PrivateRoomPanel::OnTogglePrivateRoom));
}

// Both offers use this same spot and start hidden. UpdatePackageBanners shows one of them at most,
// so they do not overlap.
NodeOf<Button> OfferButton(const std::string& icon, const Words& words) {
    return Tappable(Group(Glow(Theme::SUN, 210), Rocking(Icon(icon, 104), 7, 1.4F), Outlined(words, 32).At(0, -64)))
        .Size(140, 160)
        .At(858, 300)
        .Hidden();
}

}  // namespace

Node GameMenuUIManager::View(Menu& menu) {
    // Made first because the room tile needs a reference to it, though it is placed further down,
    // over the header.
    const auto roomPanel = Compose<PrivateRoomPanel>();
    // The machine leads to the same handler as the chest tile, so the tutorial holds back both in
    // the same way.
    Node ticketMachine = Tappable(Compose<ChestOpenTimer>()).Named("ticketMachine").OnTap(menu, &Menu::OnChestTap);
    // Later children lie over earlier ones: the scenery fills the screen and has to come first,
    // and the transparent blocker comes last so that it covers the whole lobby when it is shown.
    return Group(Scenery(), Television(menu).At(380, 130), Mascot(menu).At(-470, -380), ticketMachine.At(-170, -350),
                 Row(28,
                     ModeButton(Tone::Green, "icons/map", "lobby_solo")
                         .Bind(FIELD(menu.soloButton))
                         .OnTap(menu, &Menu::ShowSoloStageSelection),
                     ModeButton(Tone::Gold, "icons/trophy", "lobby_versus")
                         .Bind(FIELD(menu.playButton))
                         .OnTap(menu, &Menu::ShowVersusRanking))
                     .At(380, -236),
                 Tiles(menu, *roomPanel).At(380, -428),
                 OfferButton("icons/package", "lobby_offer")
                     .Bind(FIELD(menu.ShopPackageButton))
                     .OnTap(menu, &Menu::OnClickGift),
                 OfferButton("icons/video", "lobby_free_chest")
                     .Bind(FIELD(menu.ShopAdButton))
                     .OnTap(menu, &Menu::OnWatchAd),
                 Header(menu), roomPanel, LeftTabsToggle::WithDimming(menu),
                 Blocker().Hidden().Bind(FIELD(menu.blockRayCastTransparent)))
        .Fill();
}

}  // namespace glintrove
