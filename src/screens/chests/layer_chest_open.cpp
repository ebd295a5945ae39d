/*
 * Turns a Reward into a queue of hidden prizes and presents them one by one. NextReward takes a
 * prize off the queue and starts Present, which brings out the capsule, shows the prize and calls
 * NextReward again; an empty queue swaps the skip button for the close button. A skip calls
 * NextReward as well, so several Present routines can run side by side.
 */
#include "screens/chests/layer_chest_open.h"

#include "data/config/character_settings.h"
#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/scene/time.h"
#include "screens/powerups/ui_powerup_slot.h"
#include "screens/rewards/ui_shard_slot.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* REWARD_MUSIC = "GACHA Reward BGM";

}  // namespace

void LayerChestOpen::ShowRewardsWithChestType(const Reward& rewards, CHEST_TYPE type) {
    chestType = type;
    // Makes the first prize of this opening go through the whole lottery again.
    hasCapsule = false;
    for (size_t kind = 0; kind < chestDisplays.size(); ++kind)
        chestDisplays[kind]->SetActive(kind == static_cast<size_t>(type));
    closeButton->SetActive(false);
    skipButton->SetActive(true);
    ballDisplay->SetActive(false);

    // The order of these calls is the order of presentation: coins, gems, then power-ups and
    // shards.
    QueueCurrency("icons/coin", rewards.coin, User::Current()->coins, *topBarCoinCount);
    QueueCurrency("icons/gem", rewards.credit, User::Current()->credits, *topBarCreditCount);
    QueueKeepsakes(rewards);
    NextReward();
}

void LayerChestOpen::OnClose() {
    // Emptying the queue first means that no prize is left waiting for content that the next line
    // destroys.
    prizes.clear();
    for (const Ref<Object>& content : contents->Children()) content->Destroy();
    SoundManager::GetInstance()->StopSFX(REWARD_MUSIC);
    UILayer::OnClose();
}

void LayerChestOpen::QueueCurrency(const std::string& icon, int64_t amount, int64_t balance, Label& counter) {
    // The counter is set even when nothing was won. With a balance of 500 and 120 won it starts at
    // 380, and CountUp later brings it to 500; with 0 won it simply shows 500.
    counter.text = std::to_string(balance - amount);
    if (amount <= 0) return;
    Object& content = Instantiate(PrizeView(Icon(icon, 170), {}, amount), contents);
    prizes.push_back({&content, {}, &counter, balance - amount, balance});
}

void LayerChestOpen::QueueKeepsakes(const Reward& rewards) {
    const GameSettings& settings = *GameSettings::GetInstance();
    std::vector<Object*> keepsakes;
    for (const ItemCount& count : rewards.powerUp) {
        const auto powerUp = settings.GetPowerupSettings(count.id);
        const auto row = DataPowerups::Find(count.id);
        // The slot needs the settings and the caption needs the table row, so a power-up that
        // lacks either is left out.
        if (!powerUp || !row) continue;
        const auto slot = Compose<UIPowerupSlot>();
        keepsakes.push_back(&Instantiate(PrizeView(slot, DataTexts::GetTextForKey(row->name), count.qty), contents));
        slot->SetItem(powerUp);
        slot->ShowAsPreview();
    }
    for (const ItemCount& count : rewards.item) {
        const auto character = settings.GetCharacterSettingsByShard(count.id);
        if (!character) continue;
        const auto slot = Compose<UIShardSlot>();
        keepsakes.push_back(&Instantiate(PrizeView(slot, character->CharacterName(), count.qty), contents));
        slot->SetItem(character);
        slot->ShowAsPreview();
    }
    // Places are given out after both loops because EndPosition needs the final count, which
    // excludes the entries skipped above.
    for (size_t index = 0; index < keepsakes.size(); ++index)
        prizes.push_back({keepsakes[index], EndPosition(index, keepsakes.size())});
}

void LayerChestOpen::NextReward() {
    if (prizes.empty()) {
        skipButton->SetActive(false);
        ballDisplay->SetActive(false);
        closeButton->SetActive(true);
        return;
    }
    // Present takes its prize by value and keeps the copy in the coroutine, so the queue's entry
    // can be removed right away.
    StartRoutine(Present(prizes.front()));
    prizes.pop_front();
}

Routine LayerChestOpen::BringOutCapsule() {
    // The first prize marks the capsule as out and goes on to the lottery; each later one only
    // jolts the bottom half and waits a second.
    if (std::exchange(hasCapsule, true)) {
        ballBottomSkeleton->SetAnimation(0, "end2", false);
        co_await Seconds(1);
        co_return;
    }
    // The waits below add up to 2.6 s, the point at which "lottery" stretches the chest to its
    // tallest, and the capsule appears then.
    chestDisplays[static_cast<size_t>(chestType)]->SetAnimation(0, "lottery", false);
    co_await Seconds(0.1);
    SoundManager::Play("WUMBLES UISFX003");
    co_await Seconds(1);
    SoundManager::Play("Egg Come Out");
    co_await Seconds(1.5);

    // The halves get their skin, pose and animations before ballDisplay is switched on. The second
    // animation is queued behind "appear", so the capsule opens only after it has arrived.
    for (SkeletonGraphic* half : {ballTopSkeleton.Get(), ballBottomSkeleton.Get()}) {
        half->SetSkin(chestType == CHEST_TYPE::GOLDEN ? "yellow" : "blue");
        half->SetToSetupPose();
        half->SetAnimation(0, "appear", false);
        half->AddAnimation(0, half == ballTopSkeleton ? "end" : "end2", false);
    }
    SoundManager::Play(REWARD_MUSIC);
    ballDisplay->SetActive(true);
    ballAppearEffect->Play();
    co_await Seconds(1);
}

Routine LayerChestOpen::Present(Prize prize) {
    co_await BringOutCapsule();
    if (prize.counter == topBarCoinCount) co_await Seconds(0.5);

    Object& content = *prize.content;
    ballExplodeEffect->Play();
    SoundManager::Play("WUMBLES UISFX004");
    content.SetActive(true);
    content.SetAsLastSibling();
    content.SetCanvasPosition(contentStartingTransform->CanvasPosition());
    content.localScale = Vec3(0.2F);
    // Not awaited: the prize grows during the first 0.5 s of its 0.7 s flight.
    content.ScaleTo(1.5F, 0.5F);
    co_await content.CanvasMoveTo(contentHoldingTransform->CanvasPosition(), 0.7F);
    co_await Seconds(0.3);

    if (prize.counter) {
        // Counting takes about 1.1 s and the flight to the counter 0.3 s. As only the flight is
        // awaited, the next prize can start while the figures still climb.
        StartRoutine(CountUp(prize));
        content.CanvasMoveTo(prize.counter->GetObject().CanvasPosition(), 0.3F);
        co_await content.ScaleTo(0, 0.3F).Eased(Ease::InQuad);
    } else {
        content.MoveTo(prize.destination, 0.3F);
        co_await content.ScaleTo(1, 0.3F);
    }
    NextReward();
}

Routine LayerChestOpen::CountUp(Prize prize) {
    const bool isCoins = prize.counter == topBarCoinCount;
    if (!isCoins) SoundManager::Play("Gem Increase");
    // Starting at -0.1 holds the old figure for a tenth of a second, as the clamp turns negative
    // progress into 0. The loop ends only after a progress above 1 has been written as 1, so the
    // last figure is exactly prize.to. From 380 to 500, a progress of 0.5 shows 440.
    for (double progress = -0.1; progress <= 1;) {
        if (isCoins) SoundManager::Play("Money Increase");
        progress += Time::Delta();
        prize.counter->text =
            std::to_string(prize.from + static_cast<int64_t>(std::clamp(progress, 0.0, 1.0) * (prize.to - prize.from)));
        co_await NextFrame();
    }
}

}  // namespace glintrove
