/*
 * Announces a change of league channel and remembers the channel that was last seen. `Play` fills
 * the badge and sets off the animation, whose end calls `OnAnimationComplete` to hide the object
 * and tell the caller.
 */
#include "screens/rankings/channel_level_up_effect.h"

#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

struct LastSeenChannel {
    std::string userId;
    int channel = 0;
};

}  // namespace

void ChannelLevelUpEffect::PlayIfChannelChanged() {
    const auto user = User::Current();
    const int channel = user->GetChannelIdx();
    // Swapped before the checks, so a call that plays nothing still sets the new starting point.
    // The first call and a change of user stay silent, as does a channel of 0; going from 3 to 4
    // plays the rise.
    const LastSeenChannel before = std::exchange(Shared<LastSeenChannel>(), {user->id, channel});
    if (before.userId != user->id || before.channel == 0 || channel == 0) return;
    if (channel > before.channel) PlayChannleUp(channel);
    if (channel < before.channel) PlayChannleDown(channel);
}

void ChannelLevelUpEffect::OnAnimationComplete() {
    SetActive(false);
    // Emptied before it is called, so a callback that starts the effect again keeps the new
    // callback it sets.
    std::exchange(completeCallback, {})();
}

void ChannelLevelUpEffect::Play(int channel, const char* sound, const char* trigger, Callback<> onDone) {
    num->text = std::to_string(channel);
    bg->sprite = Sprite::Named(GameSettings::GetInstance()->sharedChannelSettings.GetChannelSprite(channel));
    completeCallback = std::move(onDone);
    SoundManager::Play(sound);
    SetActive(true);
    animator->SetTrigger(trigger);
}

}  // namespace glintrove
