#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Animator;
class Image;
class Label;

/// Announces that the player has moved to another league channel. Its object is inactive except while it plays.
class ChannelLevelUpEffect : public Component {
public:
    Ref<Image> bg;
    Ref<Label> num;
    Ref<Animator> animator;

    static Node View(ChannelLevelUpEffect& effect);

    /// `channel` counts from 1.
    void PlayChannleUp(int channel, Callback<> onDone = {}) {
        Play(channel, "WUMBLES UISFX008", "channel_up", std::move(onDone));
    }
    void PlayChannleDown(int channel, Callback<> onDone = {}) {
        Play(channel, "WUMBLES UISFX009", "channel_down", std::move(onDone));
    }
    /// Plays when the local player's channel is not the one that it was at the last call, in this scene or an earlier
    /// one.
    void PlayIfChannelChanged();
    void OnAnimationComplete();

private:
    void Play(int channel, const char* sound, const char* trigger, Callback<> onDone);

    Callback<> completeCallback;
};

}  // namespace glintrove
