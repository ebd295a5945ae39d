/*
 * Lays out the side panel with its handle and five entries, and the dimming sheet beneath it. View
 * sets the two resting positions that the sliding code works with, and WithDimming joins panel and
 * sheet. Some nodes bind to the menu instead of the panel, namely the badges, which the menu can
 * then show by itself.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/left_tabs_toggle.h"
#include "ui/kit/button_feel.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

// Closed, the panel lies its full width to the left, at -440. Open, it rests at -50, which leaves
// 390 units of travel.
constexpr float PANEL_WIDTH = 440;
/// The panel's left rim stays out of sight when it is open.
constexpr float HIDDEN_RIM = 50;

NodeOf<Button> Entry(Tone tone, const std::string& icon, const Words& words) {
    return TextButton(tone, icon, words).Size(330, 124);
}

}  // namespace

Node LeftTabsToggle::View(LeftTabsToggle& tabs, GameMenuUIManager& menu) {
    // Both ends must be set before the tree is built, because the panel is placed at `beforePosX`
    // below.
    tabs.beforePosX = -PANEL_WIDTH;
    tabs.afterPosX = -HIDDEN_RIM;
    // Anchored to the panel's right edge and pushed 18 beyond it, so that part of it stays in
    // reach when the panel is closed.
    const auto handle =
        Raised(Tone::Blue).Size(130, 204).Anchors(RIGHT, RIGHT).At(18, 30).With<ButtonFeel>().With<Button>();
    // The handle comes first, so the panel's face covers its inner part. The column sits 21 right
    // of the centre (50 / 2 - 4), which roughly centres the entries in the part that shows when
    // the panel is open.
    return Group(handle.Bind(FIELD(tabs.leftSideTabButton))
                     .OnTap(tabs, &LeftTabsToggle::ToggleTab)
                     .Add(Icon("kit/arrow_right", 60).At(22, 8).Bind(FIELD(tabs.arrow)),
                          Badge().Hidden().Bind(FIELD(menu.newTopIndicator))),
                 Panel().Fill(),
                 Column(20,
                        Entry(Tone::Gold, "icons/paw", "lobby_characters")
                            .Bind(FIELD(tabs.characterButton))
                            .OnTap(tabs, &LeftTabsToggle::OnButtonCharacterTap)
                            .Add(Badge().Hidden().Bind(FIELD(menu.newCharIndicator))),
                        Entry(Tone::Violet, "icons/sparkles", "lobby_skills")
                            .Bind(FIELD(tabs.skillsButton))
                            .OnTap(tabs, &LeftTabsToggle::OnButtonSkillsTap),
                        Entry(Tone::Green, "icons/friends", "lobby_friends")
                            .Bind(FIELD(tabs.friendsButton))
                            .OnTap(menu, [&menu] { menu.spawnerLayerFriend->SpawnNode(); }),
                        Entry(Tone::Blue, "icons/news", "lobby_news")
                            .Bind(FIELD(tabs.newsButton))
                            .OnTap(menu, [&menu] { menu.spawnerLayerNotice->SpawnNode(); }),
                        Entry(Tone::Rose, "icons/globe", "lobby_community")
                            .Bind(FIELD(tabs.socialUrlButton))
                            .OnTap(tabs, &LeftTabsToggle::OnSocialUrlTap))
                     .At(HIDDEN_RIM / 2 - 4, 4))
        .Anchor(LEFT)
        .Size(PANEL_WIDTH, 800)
        .At(tabs.beforePosX, -50);
}

Node LeftTabsToggle::WithDimming(GameMenuUIManager& menu) {
    // The panel is composed first because the sheet needs it, both as the target of its tap and as
    // the owner of `darkCanvas`.
    const auto tabs = Compose<LeftTabsToggle>([&menu](LeftTabsToggle& panel) { return View(panel, menu); });
    const auto dimming =
        Solid(Theme::NIGHT).With<Button>().OnTap(*tabs, &LeftTabsToggle::ToggleTab).With<CanvasGroup>();
    // The sheet starts invisible and lets touches through, to match a closed panel. LerpToPosition
    // changes both values together; a sheet that blocked touches while invisible would lock the
    // menu.
    return Group(dimming.Set(&CanvasGroup::alpha, 0)
                     .Set(&CanvasGroup::blocksRaycasts, false)
                     .Bind(FIELD(tabs->darkCanvas)),
                 tabs)
        .Fill();
}

}  // namespace glintrove
