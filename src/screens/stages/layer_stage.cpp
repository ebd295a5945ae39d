/*
 * Runs the stage map: which map and level are selected, what the list shows and how the screen
 * looks for them. SetLevel and SetMap change the selection and save it, but draw nothing; a Redraw
 * has to follow, which reloads the list and then brings the buttons, colours, scroll and picture
 * into line. A tapped stage opens a detail layer with the same list, and the two share the
 * atmosphere effect, which is off while the detail is open.
 */
#include "screens/stages/layer_stage.h"

#include <algorithm>

#include "core/pool_helper.h"
#include "data/config/game_settings.h"
#include "data/tables/data_texts.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/preferences.h"
#include "engine/scene/random.h"
#include "screens/stages/layer_stage_info.h"
#include "screens/stages/stage_picture.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

constexpr const char* LAST_MAP_KEY = "LastSelectedMap";
constexpr const char* LAST_LEVEL_KEY = "LastSelectedLevel";
/// A bit for each map whose level has been switched.
constexpr const char* VISITED_EXTRA_KEY = "reach_stage_level_2";
constexpr const char* EXTRA_LEVEL_SOUND = "Inside Turbo Mode";
constexpr float DRIFT_SECONDS = 1.5F;

Node Sparkles() {
    return Make<ParticleSystem>(
        ParticleSettings{.sprites = {Sprite::Named("fx/star")}, .colors = {Theme::SUN, WHITE}, .burst = 12, .drag = 2});
}

struct ArrowEffect {
    Template<> source{"ArrowEffect", Sparkles};
};

int MapBit(int map) {
    // Map 3 gives 1 << 3 = 8. The mask keeps the shift between 0 and 31, as a larger one is
    // undefined for a 32-bit value.
    return static_cast<int>(1U << (map & 31));
}

}  // namespace

void LayerStage::Awake() {
    const auto showHeader = [this](TableViewCell& header) {
        static_cast<MapListHeader&>(header).Show(selectedMap, selectedLevel);
    };
    dataSource = &GetObject().Add<SimpleTableViewDataSource<StageNode>>();
    // The list and header read the selection at the time they are asked, so they are set up once
    // and ReloadData brings in a new map or level.
    dataSource->Setup(*tableView, {.getItems = [this] { return StagesOf(selectedMap, selectedLevel); },
                                   .onItemTapped = {this, &LayerStage::OnItemTap},
                                   .header = {TemplateOf<MapListHeader>(), {this, showHeader}}});
}

void LayerStage::OnSpawned() {
    UILayer::OnSpawned();
    // The fields are reset first, because the saved values below are applied only when they lie
    // beyond the first map and the normal level.
    selectedMap = 1;
    selectedLevel = NORMAL_LEVEL;
    const auto& preferences = Shared<Preferences>();
    if (preferences.GetInt(LAST_LEVEL_KEY) > NORMAL_LEVEL) SetLevel(EXTRA_LEVEL);
    if (const int map = preferences.GetInt(LAST_MAP_KEY); map > 1) SetMap(map);
    Redraw();
    StartRoutine(RandomMoveMissionPhoto());
}

void LayerStage::OnShowOtherChannel(int step) {
    // SetMap clamps, so a step past either end stays on the same map.
    SetMap(selectedMap + step);
    Redraw();
    const Object& arrow = (step > 0 ? nextChannelBtn : previousChannelBtn)->GetObject();
    PoolHelper::QuickSpawnEffect(Shared<ArrowEffect>().source, arrow.WorldPosition(), &GetObject());
}

void LayerStage::OnChangeLevel() {
    SoundManager::Play("Turbo Button");
    SetLevel(selectedLevel == NORMAL_LEVEL ? EXTRA_LEVEL : NORMAL_LEVEL);
    Redraw();
}

void LayerStage::OpenStage(const std::string& stageId) {
    const StageList& stages = dataSource->ItemList();
    // Only the list on show is searched, so an id from another map or level is ignored.
    const auto stage = std::ranges::find(stages, stageId, &DataStage::id);
    if (stage == stages.end() || !(*stage)->IsUnLocked()) return;
    SoundManager::Play("PressingTVScreen");
    OpenAbove<LayerStageInfo>().Init(*this, stages, static_cast<int>(stage - stages.begin()));
    // LayerStageInfo::OnClose switches it back on.
    SetChannelEffect(false);
    missionImage->Show(stage->get());
}

void LayerStage::OnClose() {
    SoundManager::GetInstance()->StopSFX(EXTRA_LEVEL_SOUND);
    StagePicture::ForgetPhotos();
    UILayer::OnClose();
}

void LayerStage::SetLevel(int level) {
    selectedLevel = level;
    if (level == EXTRA_LEVEL) {
        SoundManager::Play(EXTRA_LEVEL_SOUND);
    } else {
        SoundManager::GetInstance()->StopSFX(EXTRA_LEVEL_SOUND);
    }
    auto& preferences = Shared<Preferences>();
    // Adds this map's bit and keeps the others: 2 for map 1 and 8 for map 3 make 10.
    preferences.SetInt(VISITED_EXTRA_KEY, preferences.GetInt(VISITED_EXTRA_KEY) | MapBit(selectedMap));
    preferences.SetInt(LAST_LEVEL_KEY, level);
}

void LayerStage::SetMap(int map) {
    selectedMap = std::clamp(map, 1, MapCount());
    Shared<Preferences>().SetInt(LAST_MAP_KEY, selectedMap);
}

void LayerStage::Redraw() {
    // Comes first, because the scroll and picture below use the reloaded list.
    dataSource->ReloadData();
    UpdateButtons();
    SetChannelEffect(true);
    const auto host = GameSettings::GetInstance()->GetCharacterSettingsByMap(DataStage::ParseMapId(selectedMap));
    scenery->color = (host ? host->color_1 : Theme::VIOLET).WithA(0.8F);

    // The list starts at the furthest stage that can be played.
    const StageList& stages = dataSource->ItemList();
    // Takes the unlocked stages to come first in the list: four of them give index 3. With none,
    // -1 is raised to 0.
    const auto furthest =
        static_cast<int>(std::max<ptrdiff_t>(std::ranges::count_if(stages, &DataStage::IsUnLocked) - 1, 0));
    tableView->SetScroll(tableView->GetScrollForIndex(furthest + 1, false) - tableView->GetObject().Size().y * 0.8F);
    missionImage->Show(stages.empty() ? nullptr : stages[furthest].get());
}

void LayerStage::UpdateButtons() const {
    const bool isExtra = selectedLevel == EXTRA_LEVEL;
    const bool hasExtra = HasUnlockedStage(selectedMap, EXTRA_LEVEL);
    const bool isVisited = (Shared<Preferences>().GetInt(VISITED_EXTRA_KEY) & MapBit(selectedMap)) != 0;
    previousChannelBtn->interactable = selectedMap > 1;
    nextChannelBtn->interactable =
        isExtra ? HasUnlockedStage(std::min(selectedMap + 1, MapCount()), EXTRA_LEVEL) : selectedMap < MapCount();
    // The way back from the extra level is always open.
    extraBtn->interactable = isExtra || hasExtra;
    extraIndicator->SetActive(isExtra || (hasExtra && !isVisited));
    extraText->text = DataTexts::GetTextForKey(isExtra ? "stage_map_normal" : "stage_map_extra");
}

Routine LayerStage::RandomMoveMissionPhoto() {
    Object& picture = missionImage->GetObject();
    Random& random = Shared<Random>();
    // A move left from an earlier run would pull the picture away from the starting point set
    // next.
    Tween::KillAllOf(&picture);
    picture.anchoredPosition = {-230, -3.3F};
    // Has no end of its own; one round is four moves of 1.5 seconds, so 6 seconds. Vertical and
    // sideways moves alternate, y changing sign while x stays between -350 and -60.
    while (true) {
        co_await picture.MoveYTo(random.Range(-250.0F, -50.0F), DRIFT_SECONDS);
        co_await picture.MoveXTo(random.Range(-200.0F, -60.0F), DRIFT_SECONDS);
        co_await picture.MoveYTo(random.Range(50.0F, 250.0F), DRIFT_SECONDS);
        co_await picture.MoveXTo(random.Range(-350.0F, -200.0F), DRIFT_SECONDS);
    }
}

}  // namespace glintrove
