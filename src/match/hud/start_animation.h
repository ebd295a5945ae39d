#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
class User;
struct DataStage;

/// The opening of a match: two doors over the photos, which introduce it and part after a count-down.
class UIStartAnimationEvents final : public Component {
public:
    static Node View(UIStartAnimationEvents& start);

    void IntroducePlayers(const User& self, const User& opponent);
    void IntroduceStage(const DataStage& stage, const User& self);

    /// Lifts the darkness that the scene starts in.
    void Appear();
    /// `onOpen` runs as the doors part.
    void CountDown(double delay, Callback<> onOpen);
    bool IsCounting() const { return isCounting; }
    /// Shows the match at once, for a player who is coming back.
    void Skip();

private:
    Routine RunCountDown(double delay, Callback<> onOpen);
    void ShowCount(const std::string& text);
    /// Hides the doors for good, and lets go of the figures on them.
    void Close();

    Ref<Image> sceneLoadScreen;
    Ref<Object> startPage, playerIndicator;
    /// Left, then right.
    std::vector<Ref<Object>> doors, figures;
    std::vector<Ref<Label>> names;
    Ref<Label> countText;
    bool isCounting = false;
};

}  // namespace glintrove
