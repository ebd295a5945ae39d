#include "app/tutorial/tutorial_view.h"

#include "data/config/game_settings.h"
#include "engine/animation/skeleton_graphic.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// `Spotlight::LateUpdate` reads `shades[0]` to `shades[3]`, so with fewer it would index past the
// end.
constexpr int SHADE_COUNT = 4;

/// The host of the first map.
Node Guide() {
    const auto host = GameSettings::GetInstance()->GetCharacterSettingsByMap("map_1");
    return host ? Node(host->displayModelTemplate.Compose().Scale(0.56F)) : Group();
}

/// The guide beside a speech box.
Node Speech(TutorialLayout& layout, const Words& words) {
    // Two objects get bound: `layout.dialog` is the panel, which pops in by scaling, and the
    // spotlight's `speech` is this whole group, which gets moved. The guide therefore does not
    // scale with the panel, and the place is chosen for the full 1150 by 300.
    return Group(Panel()
                     .Set(&Image::raycastTarget, false)
                     .Size(880, 250)
                     .At(130, -10)
                     .Bind(FIELD(layout.dialog))
                     .Add(Paragraph(words, 780)
                              .Set(&Label::fontSize, 42)
                              .Height(156)
                              .At(0, 22)
                              .Bind(FIELD(layout.messageText)),
                          Pulsing(Caption("tutorial_tap_to_continue")).At(270, -76).Hidden(!words.key.empty())),
                 Guide().At(-430, -136))
        .Size(1150, 300);
}

NodeOf<TutorialLayout> Lit(std::vector<Target> targets) {
    const auto light = Group().Fill().With<Spotlight>();
    light->targets = std::move(targets);
    const auto shade = [&light](int) {
        return Make<Image>().Set(&Image::isSolid, true).Tint(Theme::NIGHT.WithA(0.55F)).Bind(light->shades);
    };
    return light.Add(Repeat(SHADE_COUNT, shade), Group(Frame(Theme::SUN).Fill(-10)).Bind(light->frame))
        .With<TutorialLayout>();
}

NodeOf<TutorialLayout> WithSpeech(NodeOf<TutorialLayout> layout, const Words& words) {
    return layout.Add(Speech(*layout, words).Bind(layout.As<Spotlight>()->speech));
}

}  // namespace

NodeOf<TutorialLayout> Saying(std::vector<Target> targets) {
    return WithSpeech(Lit(std::move(targets)), {});
}

NodeOf<TutorialLayout> Tapping(const std::vector<TapChoice>& choices, const std::string& hintKey) {
    std::vector<Target> targets;
    std::ranges::transform(choices, std::back_inserter(targets), &TapChoice::control);
    const auto layout = Lit(std::move(targets));
    if (!hintKey.empty()) WithSpeech(layout, hintKey);

    for (const TapChoice& choice : choices) {
        const auto standIn = Make<StandIn>()
                                 .Set(&StandIn::target, choice.control)
                                 .Named(choice.name)
                                 .Tagged(CONFIRM_TAG)
                                 .Bind(layout->standIns);
        standIn.With<Button>()->onClick.Add(choice.onTap);
        // `StandIn` turns the group and not the icon, so the icon's offset of 44 downwards becomes
        // 44 upwards when the hand goes above the button.
        layout.Add(standIn.Add(
            Group(Bobbing(Icon("icons/pointing_hand", 130).At(0, -44), {0, 14}, 0.8F)).Bind(standIn->pointer)));
    }
    return layout;
}

NodeOf<TutorialLayout> Tapping(LayerTutorial& layer, const std::string& name, Target control) {
    return Tapping({{std::move(control), {&layer, &LayerTutorial::PressAndProceed}, name}});
}

Node OverlayView(LayerTutorial& layer, std::initializer_list<NodeOf<TutorialLayout>> layouts) {
    const Node root = Blocker();
    for (const NodeOf<TutorialLayout>& layout : layouts) root.Add(layout.Hidden().Bind(layer.layouts));
    return root;
}

}  // namespace glintrove
