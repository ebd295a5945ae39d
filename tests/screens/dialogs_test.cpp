/*
 * Opens dialogs through their spawners, calls their tap handlers directly and steps frames by hand
 * to look at them in the middle of an animation. Callbacks made by Note append a word to the
 * shared notes string, so its content tells which answers ran, how often and in what order.
 */
#include <gmock/gmock.h>

#include "core/platform_services.h"
#include "data/player/user.h"
#include "engine/widgets/label.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_continue.h"
#include "screens/dialogs/layer_prompt_grant_permission.h"
#include "screens/dialogs/layer_prompt_purchase.h"
#include "screens/rankings/channel_level_up_effect.h"
#include "support/engine_test.h"
#include "support/stored_records.h"
#include "ui/layers/layer_stack_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

class Dialogs : public EngineTest {
protected:
    template <class Layer>
    Layer& Open() {
        return Instantiate(Spawner<Layer>()).template Spawn<Layer>();
    }

    Callback<> Note(const char* word) {
        return {Forever(), [this, word] { notes += word; }};
    }

    std::string notes;
};

TEST_F(Dialogs, OnlyTheFirstAnswerCountsAlsoWhileTheDialogSlidesOut) {
    auto& purchase = Open<LayerPromptPurchase>();
    purchase.Prompt("", "", "", "", "", Note("yes"), Note("no"));
    purchase.OnConfirmTap();
    // Three frames leave the dialog still sliding out and active, so the next two taps hit it
    // after it has been answered.
    Frames(3);
    purchase.OnConfirmTap();
    purchase.OnCancelTap();
    EXPECT_TRUE(purchase.IsActive());
    Frames(30);
    EXPECT_FALSE(purchase.IsActive());

    Open<LayerPromptPurchase>().Prompt("", "", "", "", "", Note("yes"), Note("no"));
    Frames(30);
    // Going back gives neither answer: notes still holds only the "yes" of the first round, with
    // no "no" behind it.
    LayerStackManager::GetInstance()->HandleBack();
    Frames(30);
    EXPECT_EQ(std::tuple(notes, purchase.IsActive()), std::tuple("yes", false));
}

TEST_F(Dialogs, AnAnswerThatOpensTheNextAlertDoesNotCloseIt) {
    auto& first = Open<LayerAlert>();
    const auto reopen = [&] {
        // Closing first lets the spawner hand the same layer out again for the second alert, which
        // is why `first` later reads "second". If OnConfirmTap closed the layer after running this
        // callback, it would hide the new alert.
        first.Close();
        Open<LayerAlert>().Alert("", "second", "");
    };
    first.Alert("", "first", "", {Forever(), reopen});
    first.OnConfirmTap();
    EXPECT_EQ(std::tuple(first.contentText->text, first.IsActive()), std::tuple("second", true));
}

TEST_F(Dialogs, TheContinueOfferShowsItsTitleAsGivenAndNoEmptyBanner) {
    auto& offer = Open<LayerContinue>();
    // The banner is the title's parent, so it has to be hidden itself; an empty text would leave
    // it visible.
    const Object& banner = *offer.titleText->GetObject().Parent();
    offer.PromptNoEnoughGems({}, {});
    EXPECT_EQ(std::tuple(offer.titleText->text, banner.IsActive()), std::tuple("", false));
    offer.PromptContinue("Continue?", "100", false, {}, {});
    EXPECT_EQ(std::tuple(offer.titleText->text, banner.IsActive()), std::tuple("Continue?", true));
}

TEST_F(Dialogs, StartUpGoesOnAfterARefusedPermission) {
    Shared<PlatformServices>().device.isStoragePermissionGranted = false;
    auto& request = Open<LayerPromptGrantPermission>();
    request.PromptWithCallback(Note("on"));
    // The first tap only brings up the second prompt. The second tap runs the callback although
    // the permission is still missing, so a refusal cannot hold up the start.
    request.OnConfirmTap();
    EXPECT_EQ(std::tuple(notes, request.secondPrompt->IsActive()), std::tuple("", true));
    request.OnConfirmTap();
    EXPECT_EQ(notes, "on");
}

TEST_F(Dialogs, AChangeOfChannelIsAnnouncedOnceAndNotForAnotherAccount) {
    StoreRecord("channel", R"({"items":[{"key":"a"},{"key":"b"}]})");
    auto& effect = Instantiate(Compose<ChannelLevelUpEffect>());
    const auto playsFor = [&](const char* userId, const char* channel) {
        User::Current()->id = userId;
        User::Current()->channel = User::GetUserChannel(channel);
        effect.PlayIfChannelChanged();
        // Read before the 180 frames, which let the effect run out so that the next call starts
        // with an inactive one.
        const bool plays = effect.IsActive();
        Frames(180);
        return plays;
    };
    // The first sight of an account only sets what later calls compare with. A change counts in
    // both directions, a to b and b to a, but account 2 on b stays silent although account 1 was
    // last on a.
    EXPECT_FALSE(playsFor("1", "a"));
    EXPECT_TRUE(playsFor("1", "b"));
    EXPECT_FALSE(playsFor("1", "b"));
    EXPECT_TRUE(playsFor("1", "a"));
    EXPECT_FALSE(playsFor("2", "b"));
}

}  // namespace
}  // namespace glintrove
