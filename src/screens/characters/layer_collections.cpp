/*
 * Runs the album as a strip of pages that slides sideways, with one photo at a time held up over a
 * dark backdrop. Page i of items shows group i of GROUPS, so the two must keep the same order and
 * length. TurnTo sets pageIdx first, since the arrows, the texts and the slide are worked out from
 * it. While a photo is up, zoomedObject points to it and zoomedObjectContainer to the parent it
 * goes back to.
 */
#include "screens/characters/layer_collections.h"

#include "data/player/user_collections.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"
#include "screens/characters/ui_collection_node.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float TURN_SECONDS = 0.5F, ZOOM_SECONDS = 0.4F;

std::vector<std::string> CharactersOf(std::string_view group) {
    std::vector<std::string> ids;
    const auto table = StoredOrEmpty<DataCharacters>(StoreKey::CHARACTER);
    for (const DataCharacter& character : table->items) {
        if (character.group == group) ids.push_back(character.id);
    }
    return ids;
}

/// Hands a photo to another parent, and lets it float from where it is to that parent's middle.
Tween FloatTo(Object& photo, Object& parent) {
    // A tap can come while the photo is still in flight, and the old tweens would then work
    // against the new ones.
    Tween::KillAllOf(&photo);
    photo.SetParentInPlace(&parent);
    // Turn and scale are relative to the new parent. The same values give an upright photo at full
    // size under the backdrop, and a small tilted one back on the page.
    photo.RotateTo(Vec3(0), ZOOM_SECONDS);
    photo.ScaleTo(1, ZOOM_SECONDS);
    return photo.LocalMoveTo({0, 0}, ZOOM_SECONDS).Snapping();
}

}  // namespace

void LayerCollections::Awake() {
    // Subscribing in OnSpawned instead would add the same handlers again at each spawn.
    for (UICollectionNode* page : items) {
        page->OnLevelChange.Add({this, &LayerCollections::UpdateDescription});
        page->onPhotoTap.Add({this, &LayerCollections::OnZoomInPhoto});
    }
}

void LayerCollections::OnSpawned() {
    UILayer::OnSpawned();
    photoBg->SetActive(false);
    Tween::KillAllOf(pager);
    pager->anchoredPosition = Vec2(0);
    pageIdx = 0;

    const bool ownsAny = !StoredOrEmpty<UserCharacters>(StoreKey::USER_CHARACTER)->items.empty();
    pager->SetActive(ownsAny);
    if (ownsAny) {
        for (size_t page = 0; page < GROUPS.size(); ++page) items[page]->Init(GROUPS[page], CharactersOf(GROUPS[page]));
        items[0]->playLevelUpEffect();
    }
    UpdateArrows();
    UpdateDescription(items[pageIdx]->DisplayLevel());
}

void LayerCollections::Despawn() {
    // Copied first because OnZoomOutPhoto empties zoomedObject.
    const Ref<Object> photo = zoomedObject;
    OnZoomOutPhoto();
    if (photo) Tween::KillAllOf(photo, true);
    UILayer::Despawn();
}

void LayerCollections::TurnTo(int page) {
    // The remainder keeps the index in range: OnLeftTap on page 1 of 3 asks for 1 + 3 - 1 = 3,
    // which becomes 0. Adding the size there also keeps the left side from going negative.
    pageIdx = page % static_cast<int>(items.size());
    UpdateArrows();
    UpdateDescription(items[pageIdx]->DisplayLevel());
    Tween::KillAllOf(pager);
    pager->MoveXTo(-pageIdx * items[0]->GetObject().Size().x, TURN_SECONDS)
        .OnComplete({items[pageIdx].Get(), &UICollectionNode::playLevelUpEffect});
}

void LayerCollections::UpdateArrows() const {
    leftArrow->interactable = pageIdx > 0;
    rightArrow->interactable = pageIdx + 1 < std::ssize(items);
}

void LayerCollections::UpdateDescription(int32_t level) const {
    skillName->text = DataTexts::GetTextForKey(fmt::format("collection_{}", GROUPS.at(pageIdx)));
    // Level 0 borrows the text of level 1, so "original" at 0 reads "original_1_description".
    skillDescription->text =
        DataTexts::GetTextForKey(fmt::format("{}_{}_description", GROUPS.at(pageIdx), std::max(level, 1)));
}

void LayerCollections::OnZoomInPhoto(Object& photo) {
    if (zoomedObject) return OnZoomOutPhoto();
    zoomedObject = &photo;
    zoomedObjectContainer = photo.Parent();
    // This also stops a fade-out still under way, whose end would hide the backdrop again.
    Tween::KillAllOf(photoBg);
    photoBg->SetActive(true);
    photoBg->color.a = 0;
    photoBg->FadeTo(Theme::SCRIM.a, ZOOM_SECONDS).IgnoreTimeScale();
    FloatTo(photo, photoBg->GetObject());
}

void LayerCollections::OnZoomOutPhoto() {
    if (!zoomedObject) return;
    FloatTo(*std::exchange(zoomedObject, nullptr), *zoomedObjectContainer);
    Tween::KillAllOf(photoBg);
    photoBg->FadeTo(0, ZOOM_SECONDS).OnComplete({this, [this] { photoBg->SetActive(false); }});
}

}  // namespace glintrove
