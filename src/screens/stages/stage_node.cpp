/*
 * Fills the cells of the map's list from stage data. A refresh sets the texts and lock state
 * first, then picks a friend to show and lights the stars from the player's record. Cells can be
 * shown again for another item, so every refresh sets both the on and the off state of each mark.
 */
#include "screens/stages/stage_node.h"

#include <algorithm>

#include "core/list_extensions.h"
#include "data/player/user_collections.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "screens/friends/player_portrait.h"
#include "screens/stages/stage_art.h"
#include "screens/stages/stage_picture.h"
#include "screens/stages/stage_rules.h"

namespace glintrove {

void StageNode::Refresh() {
    if (!item) return;
    const bool isUnlocked = item->IsUnLocked();
    const bool isBoss = item->type != "normal";
    stageText->text = DataTexts::GetTextForKey(item->name);
    GetObject().name = item->id;
    button->interactable = isUnlocked;
    // Exactly one of the three marks is on: play for an unlocked stage, otherwise the padlock for
    // its type.
    playMark->SetActive(isUnlocked);
    lockObj->SetActive(!isUnlocked && !isBoss);
    bossLockObj->SetActive(!isUnlocked && isBoss);
    missionImage->Show(item.get());
    missionImage->Get<Image>()->material.filter = isUnlocked ? PictureFilter::None : PictureFilter::Grey;
    ShowFriend();
    UpdateStar();
}

void StageNode::ShowFriend() {
    // Points into the controller's friend list, so these entries are for use within this call
    // only.
    std::vector<const FriendData*> here;
    for (const FriendData& entry : GlobalGameController::GetInstance()->userFriendList) {
        // Friends have a separate furthest stage for each level; comparing the wrong one would put
        // them on the wrong list.
        const std::string& reached =
            item->level == NORMAL_LEVEL ? entry.userInfo.maxStageLevel1 : entry.userInfo.maxStageLevel2;
        if (reached == item->id && std::to_string(entry.UserId()) != User::Current()->id) here.push_back(&entry);
    }
    // Chosen anew at each refresh, so the portrait can change when several friends are on the same
    // stage.
    const FriendData* chosen = GetRandomItem(here);
    socialFriendIcon->SetActive(chosen != nullptr);
    if (chosen) socialFriendIcon->Show(chosen->userInfo.characterId, chosen->userFriend.picture);
}

void StageNode::UpdateStar() {
    // Cleared means that all three stars are lit: a mask of 7 (binary 111) qualifies, 6 (110) does
    // not.
    const bool isCleared = std::ranges::count(LitStars(StarMaskOf(*item)), true) == STARS_PER_STAGE;
    // Depends on a record, not on stars: a stage played without earning one shows three empty
    // stars, one never played shows none.
    missionStars->SetActive(UserStages::Find(item->id) != nullptr);
    ShowStars(stars, *item);
    clearText->SetActive(isCleared);
    ClearedBG->SetActive(isCleared);
}

void MapListHeader::Show(int map, int level) {
    badge->sprite = MapBadge(map);
    badge->material.shines = level == EXTRA_LEVEL;
    numberText->text = std::to_string(map);
    nameText->text = DataTexts::GetTextForKey(level == EXTRA_LEVEL ? "stage_map_extra" : "stage_map_normal");
}

}  // namespace glintrove
