/*
 * Steps through a chest's contents one reveal at a time. A tap sets `next`, the animator's waiting
 * state polls `Next`, and that either shows the next gain or hides the page. `count` holds the
 * position to look at next: coins, gems, then the items from `FIRST_ITEM` on. `ShowPage` has to
 * come first, as it sets the content and rewinds both.
 */
#include "screens/chests/open_chest_controller.h"

#include <fmt/format.h>

#include <utility>

#include "data/config/game_settings.h"
#include "data/tables/data_items.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/chests/particle_motion_controller.h"

namespace glintrove {

namespace {

// An unknown item or a missing picture gives an empty sprite, so the amount is still shown.
Sprite PictureOfItem(const std::string& id) {
    const auto item = GameSettings::GetInstance()->GetItemSettings(id);
    const std::string name = item ? "icons/" + item->assetKey : "";
    return Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
}

}  // namespace

void OpenChestController::ShowPage(ChestContent content) {
    currentContent = std::move(content);
    anim->SetTrigger("show");
    // `HidePage` sets this trigger, and one still pending must not carry over into the new
    // showing.
    anim->ResetTrigger("reset");
    next = false;
    count = COINS;
    nextText->text = "TAP TO OPEN";
    chest->sprite = IsGolden() ? goldClosed : woodClosed;
    platform->sprite = IsGolden() ? starPlatform : woodPlatform;
}

void OpenChestController::HidePage() {
    if (currentContent.coins > 0) coinParSys->Play();
    if (currentContent.gems > 0) gemParSys->Play();
    anim->SetTrigger("hide");
    anim->SetTrigger("reset");
}

void OpenChestController::Next() {
    // Takes the tap as it reads it, so several taps between two polls make one reveal.
    if (!std::exchange(next, false)) return;
    chest->sprite = IsGolden() ? goldOpened : woodOpened;
    // The tap after the last reveal closes the page.
    if (!ShowNext()) return HidePage();
    anim->SetTrigger("show_gain");
    // `ShowNext` has already moved `count` on, so the last gain gets no prompt.
    nextText->text = HasNext() ? "NEXT" : "";
}

bool OpenChestController::ShowNext() {
    if (!HasNext()) return false;
    const auto show = [this](Sprite picture, int64_t amount) {
        loot->sprite = std::move(picture);
        amountText->text = fmt::format("X {}", amount);
    };
    const int32_t position = NextPosition();
    if (position == COINS) {
        show(coinIcon, currentContent.coins);
    } else if (position == GEMS) {
        show(gemIcon, currentContent.gems);
    } else {
        // `HasNext` has checked the upper bound, and positions below `FIRST_ITEM` are handled
        // above.
        const ItemCount& item = currentContent.items[position - FIRST_ITEM];
        show(PictureOfItem(item.id), item.qty);
    }
    // Counts from the position shown, as empty ones may have been skipped: with no coins but 5
    // gems, `count` goes from 0 to 2.
    count = position + 1;
    return true;
}

bool OpenChestController::IsGolden() const {
    return currentContent.type == CHEST_TYPE::PRECIOUS || currentContent.type == CHEST_TYPE::GOLDEN;
}

// The two checks run in order, so a chest with neither coins nor gems goes from 0 through 1 to 2,
// the first item.
int32_t OpenChestController::NextPosition() const {
    int32_t position = count;
    if (position == COINS && currentContent.coins <= 0) ++position;
    if (position == GEMS && currentContent.gems <= 0) ++position;
    return position;
}

}  // namespace glintrove
