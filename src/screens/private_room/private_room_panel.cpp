/*
 * Opens and closes the bubble that offers to create or join a private room. The area around the
 * bubble runs the same toggle as the two choices, which then ask matchmaking for the private room
 * screen in the matching state. `isOn` holds the state that is wanted, and the container's alpha,
 * activity and raycasts catch up with it over the fade.
 */
#include "screens/private_room/private_room_panel.h"

#include "app/menu/menu_matchmaking.h"
#include "screens/private_room/layer_private_match.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float FADE_SECONDS = 0.3F;

}  // namespace

Node PrivateRoomPanel::View(PrivateRoomPanel& panel) {
    const Node bubble = Panel().Size(500, 350).Pivot(BOTTOM).At(660, -340).Add(
        Column(16,
               TextButton(Tone::Green, "kit/plus", "room_create")
                   .Width(420)
                   .Named("createRoomButton")
                   .OnTap(panel, &PrivateRoomPanel::OnCreatePrivateRoom),
               TextButton(Tone::Blue, "icons/door", "room_join")
                   .Width(420)
                   .Named("joinRoomButton")
                   .OnTap(panel, &PrivateRoomPanel::OnJoinPrivateRoom))
            .At(0, 6));
    const Node outside =
        Solid(Theme::NIGHT.WithA(0.35F)).With<Button>().OnTap(panel, &PrivateRoomPanel::OnTogglePrivateRoom);
    // Matches what `isOn` says at the start: inactive, transparent and deaf to taps. The first
    // toggle therefore opens it.
    return Group(Group(outside, bubble)
                     .Fill()
                     .Hidden()
                     .With<CanvasGroup>()
                     .Set(&CanvasGroup::alpha, 0)
                     .Set(&CanvasGroup::blocksRaycasts, false)
                     .Bind(FIELD(panel.privateRoomContainer)))
        .Fill();
}

void PrivateRoomPanel::OnTogglePrivateRoom() {
    isOn = !isOn;
    // A toggle during a fade turns it round; the old tween has to go first, or two fades would
    // work on the same alpha.
    Tween::KillAllOf(privateRoomContainer);
    privateRoomContainer->SetActive(true);
    // Taps are refused while the fade runs, in both directions, so a closing bubble can't be used
    // for a second choice.
    privateRoomContainer->blocksRaycasts = false;
    privateRoomContainer->FadeTo(isOn ? 1 : 0, FADE_SECONDS).OnComplete({this, [this] {
                                                                             privateRoomContainer->blocksRaycasts =
                                                                                 isOn;
                                                                             privateRoomContainer->SetActive(isOn);
                                                                         }});
}

void PrivateRoomPanel::OnCreatePrivateRoom() {
    OnTogglePrivateRoom();
    MenuMatchmaking::Instance()->PopPrivateMatch(LayerPrivateMatch::PrivateMatchState::Hosting);
}

void PrivateRoomPanel::OnJoinPrivateRoom() {
    OnTogglePrivateRoom();
    MenuMatchmaking::Instance()->PopPrivateMatch(LayerPrivateMatch::PrivateMatchState::Joining);
}

}  // namespace glintrove
