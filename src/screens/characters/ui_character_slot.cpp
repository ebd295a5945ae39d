/*
 * Builds and fills a character card whose lock depends on whether the player owns the character.
 * The border and the use button start hidden; SetSelected controls the border.
 */
#include "screens/characters/ui_character_slot.h"

#include "data/player/user_collections.h"
#include "data/tables/data_texts.h"
#include "screens/characters/character_model.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node UICharacterSlot::View(UICharacterSlot& slot) {
    return Card().Size(290, 380).Add(
        Group().Fill({10, 78, 10, 10}).Bind(slot.bannerContainer),
        Text({}, 34).Anchor(BOTTOM).At(0, 22).Size(264, 48).Bind(FIELD(slot.nameText)),
        Plate(Theme::NIGHT.WithA(0.6F), 24)
            .Fill({10, 78, 10, 10})
            .Bind(slot.lockedMask)
            .Add(Icon("icons/padlock", 90).At(0, 40),
                 Outlined({}, 30).Set(&Label::wraps, true).Size(250, 84).At(0, -66).Bind(FIELD(slot.lockedText))),
        Frame(Theme::SUN).Hidden().Bind(slot.selectedBorder),
        PrimaryButton(Verbatim("USE"))
            .Size(220, 92)
            .At(0, -60)
            .Hidden()
            .Bind(FIELD(slot.useButton))
            .OnTap(slot, &UICharacterSlot::OnUseTap));
}

void UICharacterSlot::Refresh() {
    ReplaceModel(spawnedModel, item->displayBannerTemplate, bannerContainer);
    nameText->text = item->CharacterName();
    const bool isOwned = UserCharacters::Find(item->id) != nullptr;
    lockedMask->SetActive(!isOwned);
    // An owned card leaves the use button as it was, while a locked one hides it in case the cell
    // showed it for another character.
    if (isOwned) return;
    lockedText->text = DataTexts::Format("unlock_at_level", item->UnlockLevel());
    useButton->SetActive(false);
}

void UICharacterSlot::SetNameVisible(bool isVisible) const {
    nameText->SetActive(isVisible);
}

}  // namespace glintrove
