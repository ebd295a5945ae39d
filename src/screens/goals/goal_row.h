#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace glintrove {

class Button;
class Image;
class Label;
class UISpawner;
struct Reward;

/// What the rows of missions and achievements have in common: a goal, its progress, its reward and the button that
/// claims it.
class GoalRow final : public Component {
public:
    struct Goal {
        const std::string& group;
        /// Text keys.
        const std::string& name;
        const std::string& description;
        int64_t progress, step;
        const Reward& reward;
        bool isClaimed;
    };

    Ref<Image> icon, progressBar;
    Ref<Label> nameText, descText, progressText;
    Ref<Object> finishedIcon;
    Ref<Button> receiveButton;
    Ref<UISpawner> spawnerRewardNode;

    static constexpr Vec2 SIZE{1640, 176};

    static Node View(GoalRow& row);

    void Show(const Goal& goal);
};

}  // namespace glintrove
