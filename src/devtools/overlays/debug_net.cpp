/*
 * Draws the room link's present state in a window that folds to a single button. Each frame reads
 * the settings and the room afresh through Net(), so the component itself keeps just its
 * visibility flags. OnGui lays out two columns, service and room on the left and players on the
 * right, and property values reach the screen through ValueText, which picks an ItemText overload
 * by the type held. Drawing starts with OnEnable and ends with OnDisable.
 */
#include "devtools/overlays/debug_net.h"

#include <imgui.h>

#include "engine/render/overlay.h"
#include "engine/scene/shared.h"
#include "engine/scene/space.h"
#include "match/net/net_session.h"

namespace glintrove {
namespace {

/// Each column takes at most half of the overlay's width.
constexpr float COLUMN_WIDTH = CANVAS_WIDTH / 2 - 20;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// Bool also counts as arithmetic, but a non-template wins over the template below, which gives
// True where fmt would write true.
std::string ItemText(bool value) {
    return BoolText(value);
}
std::string ItemText(const std::string& value) {
    return value;
}
std::string ItemText(const NetVector3& value) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
}
std::string ItemText(const NetRect& value) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", value.xMin, value.yMin, value.width,
                       value.height);
}
template <class Number>
requires std::is_arithmetic_v<Number> std::string ItemText(Number value) {
    return fmt::format("{}", value);
}
// The overloads for single values have to stand above this one, since a template's call with
// built-in or std types finds just what is declared before it. The cast names the item type
// because vector<bool> has no real bool elements to refer to.
template <class Item>
std::string ItemText(const std::vector<Item>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + ItemText(static_cast<Item>(item));
    return text;
}
// Entries come in key order, such as a=1,b=2. Values go to fmt directly, past the overloads above.
template <class Key, class Item>
std::string ItemText(const std::map<Key, Item>& items) {
    std::string text;
    for (const auto& [key, item] : items) text += fmt::format("{}{}={}", text.empty() ? "" : ",", key, item);
    return text;
}

void Label(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
}

void Properties(const char* heading, const NetProperties& properties) {
    if (properties.empty()) return;
    Label(heading);
    for (const auto& [key, value] : properties) Label(key + " : " + DebugNet::ValueText(value));
}

}  // namespace

std::string DebugNet::ValueText(const NetValue& value) {
    // A kind of value without an ItemText overload fails to compile here, so a new one needs its
    // own. The empty kind has none, and if constexpr keeps the call from being built for it.
    return std::visit(
        [](const auto& item) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::monostate>) {
                return "";
            } else {
                return ItemText(item);
            }
        },
        value);
}

void DebugNet::OnEnable() {
    Shared<Overlay>().onGui.Add({this, &DebugNet::OnGui});
}

void DebugNet::OnDisable() {
    Shared<Overlay>().onGui.RemoveAllOf(this);
}

void DebugNet::OnGui() {
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Appearing);
    // Pushed before Begin, which paints the background, and popped after End; the two have to
    // match in each frame.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(0, 0, 0, 230));
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("###DebugNet", nullptr, flags)) {
        if (!isVisible) {
            isVisible = ImGui::Button("Show");
        } else {
            ImGui::Dummy({0, 10});
            isVisible = !ImGui::Button("Close");
            if (isRoomVisible) {
                // The group turns the left column into one item, so that SameLine below puts the
                // players beside the whole of it.
                ImGui::BeginGroup();
                ImGui::PushItemWidth(COLUMN_WIDTH);
                DrawServerInfo();
                DrawRoomInfo();
                ImGui::PopItemWidth();
                ImGui::EndGroup();
            } else if (ImGui::Button("Show Room Info")) {
                isRoomVisible = true;
            }
            ImGui::SameLine();
            if (isPlayersVisible) {
                DrawPlayersInfo();
            } else if (ImGui::Button("Show Players Info")) {
                isPlayersVisible = true;
            }
        }
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

void DebugNet::DrawServerInfo() const {
    const RoomSettings& settings = Net().Settings();
    ImGui::BeginGroup();
    Label("GameVersion :" + settings.gameVersion);
    // One service is the name, the master and the game server at once.
    Label("ServerAddress :" + settings.address);
    Label("NameServerAddress :" + settings.address);
    Label("GameServerAddress :" + settings.address);
    Label("MasterServerAddress :" + settings.address);
    Label(fmt::format("CloudRegion :{}", Net().IsOffline() ? "offline" : ""));
    ImGui::EndGroup();
    ImGui::Separator();
}

void DebugNet::DrawRoomInfo() {
    const RoomState* room = Net().Room();
    if (!room) return;
    ImGui::BeginChild("room", {COLUMN_WIDTH, CANVAS_HEIGHT / 2}, true);
    // The part after ### is the button's id and is not shown. A click folds the box from the next
    // frame on; this one still draws it through to EndChild.
    if (ImGui::Button("Hide###room")) isRoomVisible = false;
    Label("Room Name :" + room->name);
    Label("IsVisible :" + BoolText(room->options.isVisible));
    Label("IsOpen :" + BoolText(room->options.isOpen));
    Label(fmt::format("Players : {} / {}", room->PlayerCount(), room->options.maxPlayers));
    Properties("Room Custom Properties:", room->properties);
    ImGui::EndChild();
}

void DebugNet::DrawPlayersInfo() {
    const RoomState* room = Net().Room();
    ImGui::BeginChild("players", {COLUMN_WIDTH, CANVAS_HEIGHT / 2}, true);
    if (ImGui::Button("Hide###players")) isPlayersVisible = false;
    // The two branches make one temporary list, so the players are copied, and the loop keeps the
    // copy alive. Without a room the list is empty, which is why the body may use room unchecked.
    for (const RoomPlayer& player : room ? room->players : std::vector<RoomPlayer>()) {
        if (player.actor == room->masterActor) {
            Label("[MC] ");
            ImGui::SameLine();
        }
        Label(fmt::format("ID : {}, UserId : {}, NickName : {}, IsInactive : {}", player.actor, player.userId,
                          player.nickName, BoolText(player.isInactive)));
        Properties("Player CustomProperties : ", player.properties);
    }
    ImGui::EndChild();
}

}  // namespace glintrove
