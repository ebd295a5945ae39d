/*
 * Builds the three panels of the private room screen and wires their buttons straight to the
 * layer's methods. `Seats`, `Entry` and `Invitations` make one panel each, and `View` stacks them
 * in a group bound to the canvas group. The back button lies outside that group, so the player can
 * still leave while the panels are locked during a connection.
 */
#include "screens/friends/player_portrait.h"
#include "screens/private_room/layer_private_match.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

using Layer = LayerPrivateMatch;

constexpr int LONGEST_ROOM_NAME = 32;

// The well holds both states of a seat, the player and the free-seat notice, and `Update` keeps
// one of them active. The name and the notice have the same size and offset, 340 by 60 at -102, so
// the text keeps its place when somebody sits down.
Node Seat(Layer::Slot& slot) {
    return Well().Size(380, 280).Add(
        Group(Compose<PlayerPortrait>().Size(200).At(0, 30).Bind(slot.portrait),
              NameLabel(Heading()).Size(340, 60).At(0, -102).Bind(FIELD(slot.playerName)))
            .Bind(slot.player),
        Group(Spinning(Icon("kit/sparkle", 110), -120).Tint(Theme::MUTED).At(0, 36),
              Text("room_seat_free", Theme::BODY_SIZE, Theme::MUTED).Size(340, 60).At(0, -102))
            .Bind(slot.loadingImage));
}

// Used for the host, for the guest and in the join form, where power-ups can be chosen before a
// room is entered. It is left unnamed, as each caller gives it a name of its own.
NodeOf<Button> PowerupsButton(Layer& layer) {
    return TextButton(Tone::Violet, "powerups/quick", "powerup_title").OnTap(layer, &Layer::OnReady);
}

/// The power-ups button until the player has chosen, then a mark that says so.
Node ReadyGroup(Layer& layer, Ref<Button>& button, std::string_view buttonName, Ref<Object>& mark,
                std::string_view markName) {
    // The button and the mark lie in one group of fixed size, so the row around them does not
    // shift when one replaces the other. `FIELD` passes a reference together with its name, which
    // is why a call with two `FIELD`s fills four parameters.
    return Group(PowerupsButton(layer).Bind(button, buttonName),
                 Row(12, Icon("kit/tick", 64).Tint(Theme::LEAF), Outlined("room_ready", 44, Theme::LEAF))
                     .Bind(mark, markName))
        .Size(400, Theme::BUTTON_HEIGHT);
}

// The button row holds the host's group and the guest's side by side, and `ShowButtons` leaves at
// most one of them active. Inside the host's group the ready group and the start button lie in the
// same 400 wide space and take turns. The invite and share buttons belong to neither group, so
// they are there for both roles.
Node Seats(Layer& layer) {
    return TitledPanel(
        Title("room_name"),
        Column(20, Text({}, 120, Theme::VIOLET).Size(1000, 110).Bind(FIELD(layer.roomIDLabel)),
               Row(32, Seat(layer.slots[0]), Outlined(Verbatim("VS"), 90, Theme::SUN), Seat(layer.slots[1])),
               Text({}, 32, Theme::MUTED).Size(1200, 44).Bind(FIELD(layer.waitText)),
               Row(16,
                   Group(ReadyGroup(layer, FIELD(layer.hostReadyButton), FIELD(layer.hostReadyMark))
                             .Bind(FIELD(layer.readyButtonPanel)),
                         TextButton(Tone::Green, "kit/play", "room_start")
                             .Width(400)
                             .Bind(FIELD(layer.startButton))
                             .OnTap(layer, &Layer::OnStartPrivateGame))
                       .Size(400, Theme::BUTTON_HEIGHT)
                       .Bind(FIELD(layer.hostButtonPanel)),
                   ReadyGroup(layer, FIELD(layer.joinReadyButton), FIELD(layer.joinReadyMark))
                       .Bind(FIELD(layer.joinButtonPanel)),
                   TextButton(Tone::Blue, "icons/friends", "room_invite")
                       .Width(300)
                       .Named("inviteButton")
                       .OnTap(layer, &Layer::OnEnterInvite),
                   TextButton(Tone::Blue, "icons/camera", "room_share")
                       .Width(300)
                       .Named("shareButton")
                       .OnTap(layer, &Layer::OnShare))
                   .Height(Theme::BUTTON_HEIGHT)));
}

Node Entry(Layer& layer) {
    // The field is made before the panel because its submit handler has to be added to the widget
    // itself.
    const auto field = TextField("room_name", LONGEST_ROOM_NAME).Bind(FIELD(layer.inputText));
    field->onSubmit.Add({&layer, &Layer::OnJoinPrivateRoom});
    return TitledPanel(
        Title("room_join"),
        Column(36, Icon("icons/door", 150), Paragraph("room_join_hint"), field,
               Row(Theme::GAP, PowerupsButton(layer).Named("powerupsButton"),
                   PrimaryButton("room_enter").Named("joinButton").OnTap(layer, &Layer::OnJoinPrivateRoom))));
}

// The notice for an empty list lies in the same well as the table, and `OnEnterInvite` decides
// whether it shows. The back button only changes the panel and keeps the room and the chosen
// friends.
Node Invitations(Layer& layer) {
    return TitledPanel(Title("room_invite"),
                       Column(20, Paragraph("room_invite_hint", 1000),
                              Well().Size(1050, 400).Add(
                                  VerticalTable(6, {0, 8}).Fill(8).Bind(FIELD(layer.tableView)),
                                  Paragraph("empty_friend_list").Tint(Theme::MUTED).Bind(FIELD(layer.noFriendsText))),
                              Row(16,
                                  TextButton(Tone::Blue, "kit/arrow_left", "room_back")
                                      .Width(300)
                                      .Named("backButton")
                                      .OnTap(layer, &Layer::OnEnterLobby),
                                  TextButton(Tone::Violet, "kit/tick", "room_select_all")
                                      .Named("selectAllButton")
                                      .OnTap(layer, &Layer::OnSelectAll),
                                  TextButton(Tone::Green, "icons/camera", "room_share")
                                      .Named("sendButton")
                                      .OnTap(layer, &Layer::OnShare))));
}

}  // namespace

Node LayerPrivateMatch::View(LayerPrivateMatch& layer) {
    // None of the panels is hidden here, so a spawned screen needs a call to `Open` to leave just
    // one of them showing.
    return Page(Title("room_title"), BackButton().Named("closeButton").OnTap(layer, &Layer::Close),
                Group(Popping(Seats(layer)).At(0, -20).Bind(FIELD(layer.layerPrivateLobby)),
                      Popping(Entry(layer)).Bind(FIELD(layer.layerJoinRoom)),
                      Popping(Invitations(layer)).At(0, -20).Bind(FIELD(layer.layerInvite)))
                    .With<CanvasGroup>()
                    .Bind(layer.canvasGroup));
}

}  // namespace glintrove
