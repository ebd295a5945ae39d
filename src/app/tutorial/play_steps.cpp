/*
 * Gives six tutorial steps their overlays and scripts. Each `View` lists layouts, spoken pages or
 * buttons to tap, and the matching `OnSpawned` queues the nodes that show them one after another.
 * The two lists have to agree in number and order, because `Page` and `AwaitTap` each take the
 * next layout while `Finish` takes none. A script that ends in `AwaitTap` is completed by the tap
 * handler of its last layout. Targets are looked up when they are called, so a control need not
 * exist yet when its view is built.
 */
#include "app/tutorial/play_steps.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/menu_matchmaking.h"
#include "app/tutorial/tutorial_view.h"
#include "data/player/user.h"
#include "data/tables/data_stages.h"
#include "match/game_manager.h"
#include "match/hud/match_hud.h"
#include "match/hud/player_panel.h"
#include "screens/stages/stage_node.h"

namespace glintrove {
namespace {

constexpr const char* FIRST_STAGE = "stage_1_level_1";
constexpr const char* HINT_POWER_UP = "PupB005";

// Scans the stage map anew at each call, since it serves as a `Target`. Nodes without an item are
// passed over; null means that no node carries the first stage.
Object* FirstStageNode() {
    for (const StageNode* node : Shared<World>().FindAll<StageNode>()) {
        if (node->Item() && node->Item()->id == FIRST_STAGE) return &node->GetObject();
    }
    return nullptr;
}

Target PlayerPanelAt(int slot) {
    // The panel is fetched inside the closure, so the target answers null while there is no game
    // manager or panel, and finds the panel once there is one.
    return [slot]() -> Object* {
        const PlayerPanel* panel = GameManager::Instance() ? GameManager::Instance()->hud->PanelAt(slot) : nullptr;
        return panel ? &panel->GetObject() : nullptr;
    };
}

std::vector<Target> Photos() {
    return {Control("Left Photo"), Control("Right Photo")};
}

}  // namespace

Node LayerTutorial_Step_GameModeDesc::View(LayerTutorial_Step_GameModeDesc& layer) {
    using Self = LayerTutorial_Step_GameModeDesc;
    const Target solo = Control("GameMenuUIManager/soloButton");
    const Target versus = Control("GameMenuUIManager/playButton");
    return OverlayView(layer, {Saying({solo}), Saying({versus}),
                               Tapping({{solo, {&layer, &Self::OnSingleTap}, "singleBtn"},
                                        {versus, {&layer, &Self::OnVersusTap}, "versusBtn"}},
                                       "tutorial_pick_mode")});
}

void LayerTutorial_Step_GameModeDesc::OnSpawned() {
    LayerTutorial::OnSpawned();
    AddSequence({Page("game_mode_desc", 1, 2), Page("game_mode_desc", 3, 4), AwaitTap()});
}

void LayerTutorial_Step_GameModeDesc::OnSingleTap() {
    // The menu button is clicked as the lead-on, after the manager has let go of this overlay.
    // Clicked earlier, a step that it triggers would be dropped.
    Complete([] { GameMenuUIManager::Instance()->soloButton->onClick(); });
}

void LayerTutorial_Step_GameModeDesc::OnVersusTap() {
    Complete([] { GameMenuUIManager::Instance()->playButton->onClick(); });
}

Node LayerTutorial_Step_Single_Menu::View(LayerTutorial_Step_Single_Menu& layer) {
    const Target play = Control("LayerStageInfo/playButton");
    return OverlayView(
        layer, {Saying({Control("LayerStage/tableView")}), Tapping(layer, "stageOneBtn", FirstStageNode),
                Saying({Control("LayerStageInfo/missionBG")}), Saying({Control("LayerStageInfo/powerUpInfoBG")}),
                Tapping({{play, {&layer, &LayerTutorial_Step_Single_Menu::OnPlayTap}, "playBtn"}})});
}

void LayerTutorial_Step_Single_Menu::OnSpawned() {
    LayerTutorial::OnSpawned();
    AddSequence(
        {Page("single_menu", 1, 3), AwaitTap(), Page("single_menu", 4, 4), Page("single_menu", 5, 6), AwaitTap()});
}

void LayerTutorial_Step_Single_Menu::OnPlayTap() {
    const auto stage = DataStages::Find(FIRST_STAGE);
    if (!stage) return Abandon();
    // The hint replaces whatever power-ups were chosen, and is in place before the match is
    // entered. If the stage is not found, the choice stays untouched.
    User::Current()->powerups = {HINT_POWER_UP};
    MenuMatchmaking::Instance()->EnterSoloGame(stage);
    Complete();
}

Node LayerTutorial_Step_Single_InGame::View(LayerTutorial_Step_Single_InGame& layer) {
    return OverlayView(
        layer, {Saying(Photos()), Saying({Control("TimerDial"), Control("markTray")}), Saying({Control("heartsPanel")}),
                Saying({Control(std::string(HINT_POWER_UP) + "Button")})});
}

void LayerTutorial_Step_Single_InGame::OnSpawned() {
    LayerTutorial::OnSpawned();
    AddSequence({Page("single_ingame", 1, 1), Page("single_ingame", 2, 3), Page("single_ingame", 4, 4),
                 Page("single_ingame", 5, 5), Finish()});
}

Node LayerTutorial_Step_Versus_Menu::View(LayerTutorial_Step_Versus_Menu& layer) {
    const auto ranking = [](const std::string& name) { return Control("LayerVersusRanking/" + name); };
    const auto selection = [](const std::string& name) { return Control("LayerPowerupSelection/" + name); };
    // The button of the power-up selection is used twice: "nextBtn" presses it and moves the
    // script on, while "playBtn" goes through `OnPlayTap`, which ends the step.
    return OverlayView(
        layer,
        {Saying(), Saying({ranking("channelsButton")}), Saying({ranking("playerRankingNode")}),
         Saying({ranking("tableView")}), Saying({ranking("prize")}), Tapping(layer, "rankingBtn", ranking("okBtn")),
         Saying({selection("tableViewBuff")}), Tapping(layer, "nextBtn", selection("playButton")),
         Saying({selection("tableViewActive")}), Saying({selection("activeSlots")}),
         Tapping({{selection("playButton"), {&layer, &LayerTutorial_Step_Versus_Menu::OnPlayTap}, "playBtn"}})});
}

void LayerTutorial_Step_Versus_Menu::OnSpawned() {
    LayerTutorial::OnSpawned();
    const auto page = [this](int first, int last) { return Page("versus_menu", first, last); };
    AddSequence({page(1, 4), page(5, 5), page(6, 6), page(7, 7), page(8, 9), AwaitTap(), page(10, 11), AwaitTap(),
                 page(12, 12), page(13, 14), AwaitTap()});
}

// When the covered button cannot be pressed, the step is not completed and the overlay stays up.
void LayerTutorial_Step_Versus_Menu::OnPlayTap() {
    // The search starts before the step is complete, and so stays offline.
    if (PressCoveredButton()) Complete();
}

Node LayerTutorial_Step_Versus_InGame::View(LayerTutorial_Step_Versus_InGame& layer) {
    return OverlayView(layer,
                       {Saying(Photos()), Saying({PlayerPanelAt(0)}), Saying({PlayerPanelAt(1)}),
                        Saying({Control("TimerDial")}), Saying(Photos()), Saying({Control("powerupBar")}), Saying()});
}

void LayerTutorial_Step_Versus_InGame::OnSpawned() {
    LayerTutorial::OnSpawned();
    // One page for each layout: the seven layouts of the view say the texts 1 to 7, so an eighth
    // layout would need a text 8 but no change here.
    for (int number = 1; number <= std::ssize(layouts); ++number) AddSequence({Page("versus_ingame", number, number)});
    AddSequence({Finish()});
}

Node LayerTutorial_Step_Stamina::View(LayerTutorial_Step_Stamina& layer) {
    return OverlayView(layer, {Saying({Control("staminaBalance")})});
}

void LayerTutorial_Step_Stamina::OnSpawned() {
    LayerTutorial::OnSpawned();
    AddSequence({Page("stamina", 1, 2), Finish()});
}

}  // namespace glintrove
