/*
 * Runs the two steps of choosing power-ups, buffs first and active ones second, over a single set
 * of picks. Opening the screen clears the picks, adds remembered power-ups that are in stock, and
 * shows the buff step. Taps on cells change the picks, and cells and totals are then redrawn from
 * them. Two preference lists outlive the screen: the ids chosen last time, and the ids whose
 * unlocking has not been shown yet. The play button moves on from the first step, and in the
 * second it stores the ids on the current user before calling back.
 */
#include "screens/powerups/layer_powerup_selection.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "core/preferences_helper.h"
#include "core/string_extensions.h"
#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "engine/animation/animator.h"
#include "engine/assets/preferences.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "screens/powerups/powerup_prompts.h"
#include "screens/rankings/layer_versus_ranking.h"
#include "server/sound/sound_manager.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

constexpr const char* REMEMBERED_KEY = "LastSelectedPowerupIDs";

bool IsListed(const std::string& id, const char* key) {
    return PreferencesHelper::IsStringPreferencesContainsElement(id, key);
}

/// Choices made during the tutorial are neither remembered nor forgotten.
void SetRemembered(const std::string& id, bool isRemembered) {
    // The comparison with the present state means an id is added only when absent, so the list
    // gathers no duplicates.
    if (TutorialManager::GetInstance()->tutorialCompleted == 0 || IsListed(id, REMEMBERED_KEY) == isRemembered) return;
    if (isRemembered) {
        PreferencesHelper::AddElementToStringPreferences(id, REMEMBERED_KEY);
    } else {
        PreferencesHelper::RemoveElementFromStringPreferences(id, REMEMBERED_KEY);
    }
}

// Keeps the order of the table. Power-ups without settings, or with settings marked invisible, are
// left out, so callers can use the entries without a null check.
std::vector<UIPowerupSlot::ItemPtr> OfferedPowerups(bool active) {
    const auto table = StoredOrEmpty<DataPowerups>(StoreKey::POWER_UP);
    std::vector<UIPowerupSlot::ItemPtr> offered;
    for (const DataPowerup& powerup : table->items) {
        auto settings = GameSettings::GetInstance()->GetPowerupSettings(powerup.id);
        if (settings && settings->isVisible && (active ? powerup.IsActive() : powerup.IsBuff()))
            offered.push_back(std::move(settings));
    }
    return offered;
}

}  // namespace

void LayerPowerupSelection::Awake() {
    dataSourceBuff = &AddDataSource(*tableViewBuff, false);
    dataSourceActive = &AddDataSource(*tableViewActive, true);
}

void LayerPowerupSelection::OnSpawned() {
    UILayer::OnSpawned();
    // The callback is cleared at each spawn, so whoever opens the screen has to set it after this
    // has run.
    onPlayTapped = {};
    picks = {};
    noticeText->text.clear();
    // Must come before the switch, which loads cells that look up their selection in the picks and
    // starts a reveal that takes ids off the list of new ones.
    AutoSelectPowerups();
    SwitchToBuffSelection();
    ListenToDataUpdate(StoreKey::STATUS, {this, &LayerPowerupSelection::RefreshTotals});
}

void LayerPowerupSelection::InitForNormal() const {
    closeButton->SetActive(true);
}

// Has to follow OnSpawned, since the switch made there writes the same button label.
void LayerPowerupSelection::InitForPrivate() const {
    closeButton->SetActive(false);
    playButtonText->text = "OK";
}

void LayerPowerupSelection::OnPlayTap() {
    // In the buff step the button only moves on; nothing is stored until it is tapped again in the
    // active step.
    if (!isSelectingActivePowerups) return SwitchToActiveSelection();
    // The ids must be on the user before the callback runs, because its receiver may read them
    // from there.
    User::Current()->powerups = picks.Ids();
    onPlayTapped();
    if (auto* entry = Shared<World>().Find<LayerVersusRanking>()) entry->Close();
}

void LayerPowerupSelection::OnBackTap() {
    if (isSelectingActivePowerups) {
        SwitchToBuffSelection();
    } else {
        Close();
    }
}

// Both sources sit on this screen's own object and differ in the flag, which the lambda captures
// by value. A cell takes its selected look from the picks whenever it is set up, so the picks
// remain the one record of what is chosen.
LayerPowerupSelection::DataSource& LayerPowerupSelection::AddDataSource(TableViewBase& tableView, bool listsActive) {
    auto& source = GetObject().Add<DataSource>();
    source.Setup(
        tableView,
        {.getItems = [listsActive] { return OfferedPowerups(listsActive); },
         .onItemTapped = {this, &LayerPowerupSelection::OnItemTap},
         .onCellSetup = {this, [this](int, UIPowerupSlot& cell) { cell.SetSelected(picks.Has(cell.Item()->id)); }}});
    return source;
}

void LayerPowerupSelection::SwitchTo(bool active) {
    isSelectingActivePowerups = active;
    passiveSelection->SetActive(!active);
    activeSelection->SetActive(active);
    playButtonText->text = DataTexts::GetTextForKey(active ? "play" : "next");
    descText->text = DataTexts::GetTextForKey("powerup_tap_hint");
    const Ref<DataSource> source = active ? dataSourceActive : dataSourceBuff;
    // The reveal searches the source's item list, so the reload goes first.
    source->ReloadData();
    // A reveal stopped halfway leaves the raycast blocker up. The routine started next raises it
    // again and lowers it at its end, so a stop must be followed by a new start.
    reveal.Stop();
    reveal = StartRoutine(RevealNewPowerups(source));
}

void LayerPowerupSelection::AutoSelectPowerups() {
    if (TutorialManager::GetInstance()->tutorialCompleted == 0) return;
    for (const bool active : {false, true}) {
        for (const auto& settings : OfferedPowerups(active)) {
            const std::string& id = settings->id;
            // Forgetting what has run out keeps the automatic choice to power-ups in stock, so
            // opening the screen reserves no gems or coins. It also means that TryAdd cannot
            // refuse below, which is why its verdict is ignored.
            if (PowerupStock(id) <= 0) SetRemembered(id, false);
            // A power-up still waiting for its reveal is shown locked and ends its animation
            // unselected, so it must not be among the picks yet.
            const bool isWanted = IsListed(id, REMEMBERED_KEY) && !IsListed(id, UIPowerupSlot::NEW_POWERUPS_KEY);
            // Buffs have no limit. Active ones are taken in table order until the slots are full,
            // and those left over stay remembered.
            if (isWanted && (!active || picks.HasFreeSlot())) picks.TryAdd(*settings->Powerup());
        }
    }
}

Routine LayerPowerupSelection::RevealNewPowerups(Ref<DataSource> source) {
    raycastBlocker->SetActive(true);
    // The ids are read once up front, so removing them from the preference inside the loop does
    // not disturb the iteration.
    const auto newIds = Split(Shared<Preferences>().GetString(UIPowerupSlot::NEW_POWERUPS_KEY), '&');
    for (const std::string& id : newIds) {
        const auto& items = source->ItemList();
        const auto index = static_cast<int>(std::ranges::find(items, id, &PowerupSettings::id) - items.begin());
        // The id belongs to the other step and stays listed until that one is shown. With a buff
        // and an active power-up both new, the buff step reveals the first and leaves the second.
        if (index == std::ssize(items)) continue;
        // The id has to go before the animation ends, because the cell then redraws itself and
        // would look locked again if it were still listed.
        PreferencesHelper::RemoveElementFromStringPreferences(id, UIPowerupSlot::NEW_POWERUPS_KEY);
        if (auto* cell = static_cast<UIPowerupSlot*>(source->TableView()->GetCellAtIndex(index)))
            cell->ShowUnlockAnimation();
        // Waits for one card to finish before the next begins, and does so even when there was no
        // cell to animate.
        co_await Seconds(UIPowerupSlot::UNLOCK_SECONDS);
    }
    raycastBlocker->SetActive(false);
}

void LayerPowerupSelection::OnItemTap(UIPowerupSlot& cell) {
    const auto powerup = cell.Item()->Powerup();
    if (!powerup) return;
    descText->text = DataTexts::GetTextForKey(powerup->description);
    if (picks.Has(powerup->id)) {
        SoundManager::Play("DeSelectPowerUP");
        picks.Remove(powerup->id);
        // Deselecting also forgets the power-up, so it is not chosen automatically next time.
        SetRemembered(powerup->id, false);
    } else {
        SoundManager::Play("SelectPowerUP");
        Choose(*powerup);
    }
    // Asks the picks again instead of assuming success, since Choose may have refused and the cell
    // must then stay unselected.
    cell.SetSelected(picks.Has(powerup->id));
    RefreshTotals();
}

void LayerPowerupSelection::Choose(const DataPowerup& powerup) {
    // TryAdd knows nothing of slots, so a full set is turned away here, before price or
    // prerequisite matter. The message depends on the slots owned: with 2 of 3 it tells how to get
    // more, with 3 that the maximum is reached.
    if (powerup.IsActive() && !picks.HasFreeSlot()) {
        const bool canGrow = StoredOrEmpty<Status>(StoreKey::STATUS)->powerUpSlotCount < SLOT_COUNT;
        GameMenuUIManager::Instance()->Alert(
            "", DataTexts::GetTextForKey(canGrow ? "slot_unlock_more" : "slot_reach_maximum"));
        return;
    }
    const PowerupPicks::Verdict verdict = picks.TryAdd(powerup);
    // Only stock is remembered; a power-up to be paid for has to be chosen by hand each time.
    if (PowerupStock(powerup.id) > 0) SetRemembered(powerup.id, true);
    if (verdict == PowerupPicks::Verdict::Locked) {
        noticeText->text = DataTexts::GetTextForKey("slot_unlock_requirement_level_a") +
                           std::to_string(powerup.prerequisite.level) +
                           DataTexts::GetTextForKey("slot_unlock_requirement_level_b");
        noticeAnimator->SetTrigger("SlideIn");
    }
    // Does nothing for Added and Locked, so the verdict can be passed on unchecked. Going to the
    // shop closes this screen.
    PromptIfShort(verdict, {this, &LayerPowerupSelection::Close});
}

void LayerPowerupSelection::LeaveForShop(const std::string& page) {
    GameMenuUIManager::Instance()->ToShop(page);
    Close();
}

}  // namespace glintrove
