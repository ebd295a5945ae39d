#pragma once

#include "core/singleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "screens/chests/chest_content.h"

namespace glintrove {

class Animator;
class Image;
class Label;
class ParticleMotionController;

/// The older chest page, which nothing in the game opens. It shows a closed chest and then, a tap for each, its coins,
/// its gems and every item.
class OpenChestController final : public Singleton<OpenChestController> {
public:
    Ref<Animator> anim;
    Ref<ParticleMotionController> coinParSys, gemParSys;
    Ref<Image> platform, chest, loot;
    Ref<Label> amountText, nextText;
    Sprite woodClosed, woodOpened, goldClosed, goldOpened, coinIcon, gemIcon, woodPlatform, starPlatform;

    static Node View(OpenChestController& page);

    void ShowPage(ChestContent content);
    /// The coins and gems fly to the header as it goes.
    void HidePage();
    /// A tap asks for the next reveal, which `Next` makes once the animation is at rest.
    void SetNext() { next = true; }
    void Next();
    /// False when all has been shown.
    bool ShowNext();
    bool HasNext() const { return NextPosition() < GetItemCount(); }
    /// The coins and the gems count as one each, even when there are none.
    int32_t GetItemCount() const { return FIRST_ITEM + static_cast<int32_t>(currentContent.items.size()); }

private:
    enum Position : int32_t { COINS, GEMS, FIRST_ITEM };

    bool IsGolden() const;
    /// From `count` on, the first that has something to show.
    int32_t NextPosition() const;

    ChestContent currentContent;
    bool next = false;
    int32_t count = COINS;
};

}  // namespace glintrove
