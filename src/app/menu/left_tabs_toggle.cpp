/*
 * Slides a side panel between two resting positions. Taps, releases and Collapse pick the end in
 * `toggled` and raise `lerping`; Update then eases the panel there, and the arriving step lowers
 * the flags. A drag moves the panel directly, but not while it is easing.
 */
#include "app/menu/left_tabs_toggle.h"

#include "app/menu/game_menu_ui_manager.h"
#include "core/platform_services.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/canvas_group.h"
#include "server/sound/sound_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

// The share of the remaining way covered per frame, not per second. From -440 to -50 the first
// step reaches -323, and the thirteenth comes within the snap distance.
constexpr float SLIDE_SHARE = 0.3F;
constexpr float SNAP_DISTANCE = 5;
constexpr float DRAG_THRESHOLD = 10;
constexpr float FLIP_SHARE = 0.25F;
constexpr float DIM_ALPHA = 0.4F;

}  // namespace

void LeftTabsToggle::ToggleTab() {
    if (lerping || dragging) return;
    lerping = true;
    toggled = !toggled;
    SoundManager::Play(toggled ? "WUMBLES UISFX001" : "WUMBLES UISFX002");
}

// Works in the middle of a drag too, since a raised `lerping` makes OnDrag ignore further moves.
void LeftTabsToggle::Collapse() {
    toggled = false;
    lerping = true;
}

void LeftTabsToggle::Update() {
    if (lerping) LerpToPosition();
}

void LeftTabsToggle::LerpToPosition() {
    // Also on the last step, which is the only one after a drag all the way.
    arrow->localScale.x = toggled ? -1 : 1;
    darkCanvas->alpha = toggled ? DIM_ALPHA : 0;
    darkCanvas->blocksRaycasts = toggled;

    float& x = GetObject().anchoredPosition.x;
    x = Lerp(x, RestingX(), SLIDE_SHARE);
    // Easing by shares never quite arrives, so the last few units are jumped.
    if (std::abs(x - RestingX()) > SNAP_DISTANCE) return;
    x = RestingX();
    lerping = dragging = false;
}

void LeftTabsToggle::OnDrag(const PointerEvent& event) {
    const float travel = event.position.x - startX;
    if (lerping || !dragMode || std::abs(travel) <= DRAG_THRESHOLD) return;
    dragging = true;
    // Measured from the resting end rather than the current x, so repeated events do not add up.
    // The clamp keeps the panel between its two ends.
    GetObject().anchoredPosition.x = std::clamp(RestingX() + travel, beforePosX, afterPosX);
}

void LeftTabsToggle::OnEndDrag(const PointerEvent& event) {
    if (!dragMode) return;
    // The sign makes a pull towards the other end positive from either side. With 390 units of way
    // the limit is 97.5: an open panel pulled 100 to the left closes, one pulled 90 springs back.
    const float towardsOtherEnd = (event.position.x - startX) * (toggled ? -1.0F : 1.0F);
    if (towardsOtherEnd > (afterPosX - beforePosX) * FLIP_SHARE) toggled = !toggled;
    lerping = true;
}

void LeftTabsToggle::OnButtonCharacterTap() {
    GameMenuUIManager::Instance()->spawnerLayerCharacter->SpawnNode();
}

void LeftTabsToggle::OnButtonSkillsTap() {
    GameMenuUIManager::Instance()->spawnerLayerSkills->SpawnNode();
}

void LeftTabsToggle::OnSocialUrlTap() {
    const std::string address = StoredOrEmpty<Settings>(StoreKey::SETTING)->socialUrl;
    if (address.empty() || !Shared<PlatformServices>().addressOpener->Open(address)) return;
    // The desktop opens no browser, so the player is given the address.
    GameMenuUIManager::Instance()->Alert(DataTexts::GetTextForKey("lobby_community"), Literal(address));
}

}  // namespace glintrove
