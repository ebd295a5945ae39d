/*
 * Sends the upgrade request and plays its animation while the reply is on its way. UpgradeSkill
 * records the shard counts, then starts a routine that drains the bar, waits for the server and
 * either closes or goes on to the celebration. The close button stays hidden until the celebration
 * ends, and OnCloseTap refuses for as long as it is hidden.
 */
#include "screens/skills/layer_skill_upgrade_result.h"

#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "engine/animation/particle_system.h"
#include "screens/menu_calls.h"
#include "screens/rewards/sparkle_burst.h"
#include "screens/skills/skill_looks.h"
#include "server/api/rpc_request_helper.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node LayerSkillUpgradeResult::View(LayerSkillUpgradeResult& layer) {
    // The backdrop takes taps itself, so they do not fall through to the screen beneath.
    return Solid(Theme::NIGHT.WithA(0.94F))
        .Set(&Image::raycastTarget, true)
        .Add(
            Rays(Theme::SUN.WithA(0.6F), 900).At(0, 130), Title().At(0, 400).Bind(FIELD(layer.nameText)),
            Compose<UISkillSlot>().Scale(1.6F).At(0, 130).Bind(layer.spawnedSkillSlot),
            SparkleBurst().At(0, 130).Bind(layer.effect),
            ProgressBar(BarFill().Bind(layer.progressBarMask))
                .Size(480, 56)
                .At(0, -110)
                .Add(Outlined({}, 36).Bind(FIELD(layer.progressText))),
            Paragraph({}, 1200).Tint(WHITE).At(0, -220).Bind(FIELD(layer.descText)),
            Popping(PrimaryButton("confirm")).At(0, -380).Bind(FIELD(layer.closeButton)).OnTap(layer, &UILayer::Close));
}

void LayerSkillUpgradeResult::OnSpawned() {
    UILayer::OnSpawned();
    spawnedSkillSlot->SetNameVisible(false, false);
    effect->SetActive(false);
    closeButton->SetActive(false);
}

bool LayerSkillUpgradeResult::OnCloseTap() {
    return closeButton->IsActive() && UILayer::OnCloseTap();
}

void LayerSkillUpgradeResult::UpgradeSkill(const UserSkillPtr& skill) {
    nameText->text = SkillName(skill->skillId);
    ShowSkill(skill);
    // The first required item is the one counted on the bar. Both counts are taken before the
    // request, so the bar starts from the amount held before the purchase.
    const ItemCount& shards = skill->upgradeRequirement.item.at(0);
    requireItemCount = shards.qty;
    hasItemCount = UserItems::GetItemCount(shards.id);
    ShowShards(1);
    StartRoutine(StartUpgradeSequence());
}

Routine LayerSkillUpgradeResult::StartUpgradeSequence() {
    const PendingCall call;
    RPCRequestHelper::SkillUpgrade(userSkill->skillId, call.Reply());
    co_await Seconds(0.5);
    const Tween drain = Tween::Number(this, 1, 0, 1, [this](float share) { ShowShards(share); }).Eased(Ease::Linear);
    co_await call;
    if (!call.HasSucceeded()) {
        // The drain calls back into this layer, so it is stopped before the layer closes.
        drain.Kill();
        co_return Close();
    }
    // A quick reply still lets the bar run out; a slow one finds the drain already done and goes
    // straight on.
    co_await drain;
    co_await SkillUpgradedSequence();
}

Routine LayerSkillUpgradeResult::SkillUpgradedSequence() {
    SoundManager::Play("WUMBLES UISFX011");
    effect->SetActive(true);
    effect->Play();
    co_await Seconds(1);
    if (auto upgraded = UserSkills::Find(userSkill->skillId)) ShowSkill(std::move(upgraded));
    spawnedSkillSlot->GetObject().PunchScale(Vec3(0.4F), 0.5F);
    co_await Seconds(1);
    closeButton->SetActive(true);
}

void LayerSkillUpgradeResult::ShowSkill(UserSkillPtr skill) {
    userSkill = std::move(skill);
    spawnedSkillSlot->SetUserSkill(userSkill);
    descText->text = SkillTextAt(userSkill->skillId, userSkill->level);
}

void LayerSkillUpgradeResult::ShowShards(float unspentShare) const {
    progressBarMask->fillAmount = unspentShare;
    // With 30 held, 20 required and a share of 0.25, 30 - 20 * 0.75 leaves 15, shown as 15/20; at
    // share 0 it ends at 10/20. The cast drops fractions.
    const auto left = static_cast<int64_t>(hasItemCount - requireItemCount * (1.0 - unspentShare));
    progressText->text = fmt::format("{}/{}", left, requireItemCount);
}

}  // namespace glintrove
