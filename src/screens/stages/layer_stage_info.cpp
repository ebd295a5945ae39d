/*
 * Shows one stage in detail and starts it with the chosen power-ups. OnSpawned empties the picks,
 * then Init takes the map layer, its list of stages and an index; from there the arrows move the
 * index within that list. Colours are set once in Init, since the list shares one map and level,
 * while RefreshStageData renews what differs between stages. Closing gives the map its atmosphere
 * back.
 */
#include "screens/stages/layer_stage_info.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/menu_matchmaking.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "screens/powerups/powerup_prompts.h"
#include "screens/rewards/reward_node.h"
#include "screens/stages/layer_stage.h"
#include "screens/stages/stage_art.h"
#include "screens/stages/stage_picture.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/widgets/label_value_changer.h"

namespace glintrove {
namespace {

/// The only power-up that a solo stage allows.
constexpr const char* HINT_POWERUP = "PupB005";

std::vector<UIPowerupSlot::ItemPtr> SoloPowerups() {
    const auto hint = GameSettings::GetInstance()->GetPowerupSettings(HINT_POWERUP);
    // A hint that has no settings, is hidden or has no power-up data leaves the list empty.
    if (!hint || !hint->isVisible || !hint->Powerup()) return {};
    return {hint};
}

}  // namespace

void LayerStageInfo::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<UIPowerupSlot>>();
    dataSource->Setup(*tableView, {.getItems = SoloPowerups,
                                   .onItemTapped = {this, &LayerStageInfo::OnItemTap},
                                   .onCellSetup = {this, &LayerStageInfo::SetUpCell}});
}

void LayerStageInfo::OnSpawned() {
    UILayer::OnSpawned();
    picks = {};
    gemText->SetValue(picks.GemsLeft(), false);
    // Follows the reset of picks, which SetUpCell reads for the marks.
    dataSource->ReloadData();
}

void LayerStageInfo::Init(LayerStage& map, StageList mapStages, int index) {
    layerStage = &map;
    stages = std::move(mapStages);
    stageIndex = index;

    const DataStage& stage = *stages.at(index);
    const bool isExtra = stage.level == EXTRA_LEVEL;
    const auto host = GameSettings::GetInstance()->GetCharacterSettingsByMap(stage.map);
    const Color main = host ? host->color_1 : Theme::VIOLET;
    const Color second = host ? host->color_2 : Theme::LILAC;
    channelIcon->sprite = MapBadge(DataStage::MapIdToIdx(stage.map));
    topBar->color = isExtra ? Theme::DUSK : main;
    missionBG->color = isExtra ? Theme::LILAC : Theme::SAND;
    missionImage->Get<Image>()->color = (isExtra ? second : WHITE).WithA(0.15F);
    powerUpInfoBG->color = second.WithA(0.4F);
    RefreshStageData();
}

void LayerStageInfo::ShowOtherStge(int step) {
    // A step off the list or onto a locked stage does nothing, the same test that disables the
    // arrows.
    if (!CanShow(stageIndex + step)) return;
    stageIndex += step;
    RefreshStageData();
}

void LayerStageInfo::OnPlayTap() {
    // Stored on the user before the game is entered, as EnterSoloGame is passed only the stage.
    User::Current()->powerups = picks.Ids();
    MenuMatchmaking::Instance()->EnterSoloGame(stages.at(stageIndex));
}

void LayerStageInfo::GoShop() {
    GameMenuUIManager::Instance()->ToShop("credit_shop");
    // This layer closes before the map, so its OnClose still works on an open map layer.
    Close();
    if (layerStage) layerStage->Close();
}

void LayerStageInfo::OnClose() {
    // SetChannelEffect itself checks the level, so a normal map stays without the effect.
    if (layerStage) layerStage->SetChannelEffect(true);
    UILayer::OnClose();
}

bool LayerStageInfo::CanShow(int index) const {
    // The bounds are tested before the element is read. ssize is signed, so an index of -1
    // compares as expected.
    return index >= 0 && index < std::ssize(stages) && stages[index]->IsUnLocked();
}

void LayerStageInfo::RefreshStageData() {
    const DataStage& stage = *stages.at(stageIndex);
    stageText->text = DataTexts::GetTextForKey(stage.name);
    missionImage->Show(&stage);
    ShowStars(stars, stage);

    const std::vector<DataStageStar> goals = GoalsOf(stage);
    for (size_t i = 0; i < goalRows.size(); ++i) {
        // Rows left over are hidden: with two goals, those from index 2 on are switched off and
        // the loop skips filling them.
        goalRows[i]->SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        requirementList[i]->text = DataTexts::Format(goals[i].description, goals[i].prerequisite.remainTime);
        RewardNode::CreateRewardNodes(*rewardSpawnList[i], goals[i].reward);
    }
    previousStageBtn->interactable = CanShow(stageIndex - 1);
    nextStageBtn->interactable = CanShow(stageIndex + 1);
}

void LayerStageInfo::SetUpCell(int /*index*/, UIPowerupSlot& cell) const {
    if (TutorialManager::GetInstance()->IsPlaying(TutorStep::Step_SingleMenu)) {
        // In this tutorial step the cell is shown as a gift and the picks are not consulted.
        cell.ShowAsGift();
    } else {
        cell.SetSelected(picks.Has(cell.Item()->id));
    }
}

void LayerStageInfo::OnItemTap(UIPowerupSlot& cell) {
    const auto powerup = cell.Item()->Powerup();
    if (!powerup) return;
    if (picks.Has(powerup->id)) {
        SoundManager::Play("DeSelectPowerUP");
        picks.Remove(powerup->id);
    } else {
        SoundManager::Play("SelectPowerUP");
        PromptIfShort(picks.TryAdd(*powerup), {this, &LayerStageInfo::Close});
    }
    // Adding may fall short, so the mark is read back from picks and not assumed.
    cell.SetSelected(picks.Has(powerup->id));
    gemText->SetValue(picks.GemsLeft(), true);
}

}  // namespace glintrove
