#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;

/// The player's level, experience, coins and gems, for the header band of a page. It places itself at the top right,
/// and follows the stored profile for as long as it is active.
class StatusHeader final : public Component {
public:
    Ref<Label> levelText, playerExpText, coinText, gemText;
    Ref<Image> playerExpFillImage;

    static Node View(StatusHeader& header);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshStatus();
};

/// A dark pill with an icon on its left end and a figure in it.
Node BalancePill(const std::string& icon, NodeOf<Label> figure);

}  // namespace glintrove
