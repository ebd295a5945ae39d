/*
 * Pairs a sliding column of tab buttons with detail panels by their position: tab 0 shows panel 0,
 * and so on. Start opens the first panel and wires up the buttons, while the base class does the
 * scrolling within the limits that Clamp sets.
 */
#include "screens/older-shop/gift_scroll_controller.h"

#include <algorithm>

#include "ui/kit/kit.h"

namespace glintrove {

Node GiftScrollController::View(const std::vector<Node>& tabs, const std::vector<Node>& details) {
    const auto list = Column(Theme::GAP, tabs).Anchor(TOP).With<GiftScrollController>();
    return Row(Theme::GAP,
               Well().Size(420, 640).With<Mask>().Bind(FIELD(list->maskRect)).Add(list.Bind(FIELD(list->buttonList))),
               Well().Size(900, 640).Bind(FIELD(list->detailList)).Add(details));
}

void GiftScrollController::Start() {
    ShowDetail(0);
    for (int index = 0; index < buttonList->ChildCount(); ++index) {
        buttonList->Child(index).Get<Button>()->onClick.Add({this, [this, index] { ShowDetail(index); }});
    }
}

float GiftScrollController::Clamp(float position) const {
    // A column of 1000 in a window of 640 may move from 0 to 360. The inner max keeps the upper
    // limit at 0 for a column shorter than its window.
    return std::clamp(position, 0.0F, std::max(GetObject().Size().y - maskRect->Size().y, 0.0F));
}

void GiftScrollController::ShowDetail(int index) {
    for (int child = 0; child < detailList->ChildCount(); ++child) detailList->Child(child).SetActive(child == index);
}

}  // namespace glintrove
