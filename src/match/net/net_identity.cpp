/*
 * Keeps, for one player, the list of view ids that belong to them and shares it with the room.
 * Creating, destroying and transferring objects edits ownViews and then calls Publish, which sends
 * the whole list as the identity's state. OnNetState replaces the local list with the one
 * received.
 */
#include "match/net/net_identity.h"

#include "engine/scene/world.h"
#include "match/net/net_session.h"
#include "platform/log.h"

namespace glintrove {

NetIdentity* NetIdentity::CreateIdentity() {
    const Template<NetIdentity> source = TemplateOf<NetIdentity>();
    // OnObjectCreated ignores a template name it does not know, so this must come before
    // Instantiate.
    Shared<NetSession>().AddTemplate(source);
    return dynamic_cast<NetIdentity*>(Shared<NetSession>().FindView(Net().Instantiate(source.GetRecipe()->name)));
}

NetIdentity* NetIdentity::Mine() {
    return FindByOwnerID(Net().LocalActor());
}

NetIdentity* NetIdentity::FindByOwnerID(int32_t ownerId) {
    for (NetIdentity* identity : Shared<World>().FindAll<NetIdentity>()) {
        if (identity->OwnerId() == ownerId) return identity;
    }
    return nullptr;
}

NetBehaviour* NetIdentity::NetInstantiate(const std::string& templateName) {
    NetBehaviour* view = Shared<NetSession>().FindView(Net().Instantiate(templateName));
    if (view && Mine()) Mine()->AddOwnership(view->OwnerId(), view->ViewId());
    return view;
}

void NetIdentity::NetDestroy(const NetBehaviour& view) {
    if (NetIdentity* owner = FindByOwnerID(view.OwnerId())) owner->Forget(view.ViewId());
    Net().Destroy(view.ViewId());
}

void NetIdentity::TransferOwnership(int32_t viewId, int32_t toOwnerId) {
    Net().TransferOwnership(viewId, toOwnerId);
}

void NetIdentity::ForceDisconnect(const RoomPlayer& player) {
    if (Net().IsMasterClient()) {
        Net().CloseConnection(player.actor);
    } else {
        Log::Error("Only master client is allowed to force disconnect a player!");
    }
}

void NetIdentity::TranferAllOwnership(int32_t toOwnerId) {
    // A copy is walked, because OnOwnershipTransferred edits ownViews through Forget.
    for (const int32_t view : std::vector(ownViews)) TransferOwnership(view, toOwnerId);
    // The identity goes last: OnOwnershipTransferred updates the list only while IsMine holds.
    TransferOwnership(ViewId(), toOwnerId);
}

void NetIdentity::DestroyAllObjects() {
    for (const int32_t view : std::exchange(ownViews, {})) Net().Destroy(view);
    Publish();
}

const RoomPlayer* NetIdentity::GetOwner() const {
    return Net().InRoom() ? Net().Room()->FindPlayer(OwnerId()) : nullptr;
}

void NetIdentity::AddOwnership(int32_t targetOwner, int32_t targetView) {
    if (targetOwner != OwnerId()) return;
    ownViews.push_back(targetView);
    Publish();
}

void NetIdentity::Forget(int32_t view) {
    std::erase(ownViews, view);
    Publish();
}

void NetIdentity::Publish() const {
    // The count leads, so views 7 and 9 go out as 2, 7, 9 and an empty list as 0, which
    // OnObjectCreated does not take for a missing state.
    NetValues state{static_cast<int32_t>(ownViews.size())};
    state.insert(state.end(), ownViews.begin(), ownViews.end());
    Net().SetObjectState(ViewId(), std::move(state));
}

void NetIdentity::OnNetState(const NetValues& state) {
    ownViews.clear();
    for (size_t i = 1; i < state.size(); ++i) {
        if (const auto* view = std::get_if<int32_t>(&state[i])) ownViews.push_back(*view);
    }
}

void NetIdentity::OnOwnershipTransferred(const NetObject& object) {
    if (!IsMine() || object.viewId == ViewId()) return;
    // Forgetting first prevents a double entry; AddOwnership then puts the view back only if its
    // new owner is this identity's.
    Forget(object.viewId);
    AddOwnership(object.owner, object.viewId);
}

void NetIdentity::OnNetPlayerDisconnected(const RoomPlayer& player) {
    // An identity that was handed over has a new OwnerId and so outlives its first owner's stay.
    if (player.actor == OwnerId()) Net().Destroy(ViewId());
}

}  // namespace glintrove
