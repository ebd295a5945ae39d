/*
 * Composes the kit's buttons, toggles, text field and scroll views from plain pictures and labels.
 * The buttons with art pass through Tappable, which adds the click tag, the press feedback and the
 * button itself; toggles add the same feedback on their own. Content on a raised sprite goes
 * through OnFace, which centres it on the visible face and shrinks it to fit.
 */
#include "ui/kit/controls.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "ui/kit/button_feel.h"
#include "ui/kit/layout.h"

namespace glintrove {
namespace {

/// The part of a raised sprite that is its face, without the edge and shadow below it.
constexpr Insets FACE{18, 22, 18, 6};

/// Scales its object down where it would not fit on its parent's face.
class ShrinkToFace final : public Component {
public:
    // Takes the smaller of the two ratios of room to size, so the content keeps its proportions.
    // On a 300 by 100 parent the face is 264 by 72; content of 330 by 60 gives 0.8 and 1.2, and so
    // scales to 0.8. The upper limit of 1 keeps small content from growing, and the maximum with 1
    // avoids a division by zero. The object needs a parent.
    void Layout() override {
        Object& content = GetObject();
        const Vec2 room = content.Parent()->LocalRect().Inset(FACE).Size() / glm::max(content.Size(), 1.0F);
        content.localScale = Vec3(std::clamp(std::min(room.x, room.y), 0.1F, 1.0F));
    }
};

Node OnFace(Node content) {
    // The face's middle lies above the sprite's: (22 - 6) / 2 lifts the content by 8.
    return content.At(0, (FACE.bottom - FACE.top) / 2).With<ShrinkToFace>();
}

NodeOf<Label> Lettering(Tone tone, const Words& words) {
    return tone == Tone::Cream ? Heading(words) : Outlined(words);
}

NodeOf<Image> ButtonIcon(const std::string& sprite) {
    const bool isGlyph = sprite.starts_with("kit/");
    // With no name the icon is hidden and takes no room in its row, which leaves the words centred
    // alone.
    return Icon(sprite, isGlyph ? 52 : 72).Hidden(sprite.empty());
}

NodeOf<ScrollView> Scroller(Node content, Node track) {
    // The track sits beside the mask, not in it, so the content is clipped and the bar is not.
    return Group(Make<Mask>().Fill().Add(content), track)
        .With<ScrollView>()
        .Set(&ScrollView::content, &content.GetObject());
}

Node Thumb() {
    return Plate(Theme::MUTED.WithA(0.7F)).Fill().With<CanvasGroup>();
}

}  // namespace

NodeOf<Button> Tappable(Node node) {
    // ButtonFeel looks up its control in Awake, so the button has to be on the object by then.
    return node.Tagged(CONFIRM_TAG).With<ButtonFeel>().With<Button>();
}

NodeOf<Button> TapArea() {
    // Does without Tappable, and so has neither a click tag nor press feedback.
    return Make<Button>().Fill();
}

NodeOf<Button> RaisedButton(Tone tone, Node content) {
    return Tappable(Raised(tone).Add(OnFace(content)));
}

NodeOf<Button> TextButton(Tone tone, const std::string& icon, const Words& words) {
    return TextButton(tone, ButtonIcon(icon), Lettering(tone, words));
}

NodeOf<Button> TextButton(Tone tone, NodeOf<Image> icon, NodeOf<Label> label) {
    return RaisedButton(tone, Row(16, icon, label));
}

NodeOf<Button> PrimaryButton(const Words& words) {
    return TextButton(Tone::Green, "kit/tick", words);
}

NodeOf<Button> CancelButton(const Words& words) {
    // Tagged after Tappable has set the confirm tag, so that the cancel tag is the one that stays.
    return TextButton(Tone::Rose, "kit/cross", words).Tagged(CANCEL_TAG);
}

NodeOf<Button> IconButton(Tone tone, const std::string& icon, float size) {
    const float iconSize = size * (icon.starts_with("kit/") ? 0.5F : 0.6F);
    // Lifts the icon onto the face in proportion to the button: 6.72 at size 96, and no more than
    // 8 from about 115 up.
    return Tappable(Raised(tone).Size(size).Add(Icon(icon, iconSize).At(0, std::min(size * 0.07F, 8.0F))));
}

NodeOf<Button> TileButton(const std::string& icon, const Words& words) {
    return Tappable(Raised(Tone::Cream)
                        .Size(148, 156)
                        .Add(Icon(icon, 76).At(0, 26),
                             Text(words, Theme::CAPTION_SIZE).Anchor(BOTTOM).At(0, 24).Height(36).FillWidth(10, 10)));
}

NodeOf<Button> CloseButton() {
    // Floating keeps the button in its corner even when the parent is a layout group that would
    // line it up with the other children.
    return Floating(IconButton(Tone::Rose, "kit/cross").Tagged(CANCEL_TAG).Anchors(TOP_RIGHT, TOP_RIGHT).At(-24, -24));
}

NodeOf<Button> BackButton() {
    return IconButton(Tone::Blue, "kit/arrow_left", 100)
        .Tagged(CANCEL_TAG)
        .Anchors(TOP_LEFT, TOP_LEFT)
        .At(78, -Theme::HEADER_HEIGHT / 2 - 2);
}

NodeOf<Toggle> Switch(bool isOn) {
    const auto toggle = Make<Toggle>(isOn).Tagged(CONFIRM_TAG).Size(150, 76);
    // A knob 62 wide, 37 off the middle, ends at 68 of the 75 on its side. That leaves a gap of 7,
    // the same as above and below it in a height of 76.
    const auto side = [](Color color, float knobX) {
        return Plate(color, 64).Fill().Add(Disc(WHITE, 62).At(knobX, 0));
    };
    // A separate statement, because With returns a node typed by what it adds, and `toggle` has to
    // stay a toggle.
    toggle.With<ButtonFeel>();
    return toggle.Add(side(Theme::MUTED, -37).Bind(toggle->offGraphic), side(Theme::LEAF, 37).Bind(toggle->onGraphic));
}

NodeOf<Toggle> Tab(const std::string& icon, const Words& words, bool isOn) {
    const auto toggle = Make<Toggle>(isOn).Tagged(CONFIRM_TAG).Size(300, 100);
    toggle.With<ButtonFeel>();
    return toggle.Add(Raised(Tone::Violet).Fill().Bind(toggle->offGraphic),
                      Raised(Tone::Gold).Fill().Bind(toggle->onGraphic),
                      OnFace(Row(12, Icon(icon, 54).Hidden(icon.empty()), Outlined(words, Theme::BODY_SIZE))));
}

NodeOf<InputField> TextField(const Words& placeholder, int characterLimit) {
    const auto field = Plate(Theme::VIOLET, 32).Size(640, 100).With<InputField>();
    return field.Set(&InputField::characterLimit, characterLimit)
        .Add(Plate(WHITE, 27).Fill(5),
             Text(placeholder, Theme::BODY_SIZE, Theme::MUTED.WithA(0.7F)).Fill({28, 10}).Bind(field->placeholder),
             // What is typed shrinks further than other lettering, and what is wider still is cut at the field's
             // edge, with room for the caret beside it.
             Make<Mask>().Fill({20, 10}).Add(Heading()
                                                 .Fill({8, 0})
                                                 .Set(&Label::minScale, 0.35F)
                                                 .Bind(field->label)
                                                 .Add(Plate(Theme::VIOLET).Size(4, 52).Bind(field->caret))));
}

NodeOf<ScrollView> VerticalScroll(Node content) {
    // Kept in a variable because it is needed twice, inside the track and as the bar that the view
    // moves.
    const Node thumb = Thumb();
    return Scroller(content.Anchor(TOP), Group(thumb).Anchor(RIGHT).Width(8).FillHeight(12, 12))
        .Set(&ScrollView::verticalScrollBar, &thumb.GetObject());
}

NodeOf<ScrollView> HorizontalScroll(Node content) {
    const Node thumb = Thumb();
    // Both directions are set here, while VerticalScroll relies on the view's defaults.
    return Scroller(content.Anchor(LEFT), Group(thumb).Anchor(BOTTOM).Height(8).FillWidth(12, 12))
        .Set(&ScrollView::horizontal, true)
        .Set(&ScrollView::vertical, false)
        .Set(&ScrollView::horizontalScrollBar, &thumb.GetObject());
}

}  // namespace glintrove
