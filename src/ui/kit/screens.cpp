/*
 * Assembles whole screens from the kit's images and layout helpers. A root that catches the
 * pointer covers the parent, and the visible parts are added to it from back to front. `Dialog`
 * puts a `TitledPanel` on a scrim, while `Page` lays its own parts over a blocker.
 */
#include "ui/kit/screens.h"

#include "ui/kit/layout.h"
#include "ui/kit/motion.h"
#include "ui/kit/picture_while_shown.h"

namespace glintrove {

Node Blocker() {
    return Make<Image>().Set(&Image::raycastTarget, true).Fill();
}

Node Scrim() {
    return Solid(Theme::SCRIM).Set(&Image::raycastTarget, true);
}

NodeOf<LayoutGroup> TitledPanel(NodeOf<Label> title, Node content) {
    constexpr Insets MARGIN{56, 60, 56, 92};
    const auto banner =
        Raised(Tone::Violet).Size(600, 124).Anchors(TOP, TOP).At(0, -4).Add(title.Size(540, 80).At(0, 9));
    // Only `content` and the margin give the column its size; the floating ground and banner stay
    // out of the layout, one added before the content and one after it.
    return Column(0, Floating(Panel().Fill()), content, Floating(banner)).Set(&LayoutGroup::padding, MARGIN);
}

Node Dialog(NodeOf<Label> title, Node content, const std::vector<Node>& extras) {
    const auto panel = Popping(TitledPanel(title, content)).At(0, -20);
    // Floating here too, so that an extra neither enlarges the panel nor pushes the content aside.
    for (const Node& extra : extras) panel.Add(Floating(extra));
    return Scrim().Add(panel);
}

Node Page(NodeOf<Label> title, Node back, Node content, const std::string& scenery) {
    // The band, title and `back` follow the content, so that they stay on top while it pops in.
    // The scenery is passed by name to `PictureWhileShown` instead of being set here, or a pooled
    // page would hold on to it.
    return Blocker().Add(
        Make<Image>().Fill().With<PictureWhileShown>(scenery), Popping(content.Fill({0, 0, 0, Theme::HEADER_HEIGHT})),
        Solid(Theme::DUSK).Anchor(TOP).Height(Theme::HEADER_HEIGHT).FillWidth(),
        title.Set(&Label::alignment, LEFT).Anchor(TOP_LEFT).At(156, 0).Size(640, Theme::HEADER_HEIGHT), back);
}

}  // namespace glintrove
