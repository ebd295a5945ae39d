#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Animator;
class Toggle;

/// The shop as a strip of cards under the lobby's header. Nothing in the game opens it: place it in the menu, and fill
/// it with `LoadShopData`.
class OlderShopPage final : public Component {
public:
    /// The strip, and the headings in it that the cards line up after.
    Ref<Object> ShopScrollTransform, ExchangeTransform, GemTransform, CharacterTransform, ChestTransform;
    Ref<Toggle> shopGemToggle, shopGachaToggle, shopCharacterToggle, shopCoinToggle;
    Ref<Animator> menuAnim;
    /// The tab that `ShopAction` switches on: 1 gems, 2 chests, 3 characters, 4 coins.
    int32_t shopAction = 1;

    /// Null while there is none.
    static OlderShopPage* Instance();
    static Node View(OlderShopPage& page);

    void Awake() override;

    /// Runs when the page has slid in.
    void ShopAction();
    /// `GoMenu`, after a moment.
    void ShopToMenu();
    /// Slides the page away.
    void GoMenu();
};

}  // namespace glintrove
