#pragma once

#include "engine/scene/node.h"
#include "match/net/net_behaviour.h"

namespace glintrove {

/// A player's networked identity. It records the objects that its owner created through it, so that they can be handed
/// over or destroyed together.
class NetIdentity final : public NetBehaviour {
public:
    static Node View(NetIdentity&) { return Group(); }

    std::vector<int32_t> ownViews;

    /// Null outside a room.
    static NetIdentity* CreateIdentity();
    static NetIdentity* Mine();
    static NetIdentity* FindByOwnerID(int32_t ownerId);

    static NetBehaviour* NetInstantiate(const std::string& templateName);
    static void NetDestroy(const NetBehaviour& view);
    static void TransferOwnership(int32_t viewId, int32_t toOwnerId);
    static void ForceDisconnect(const RoomPlayer& player);

    /// Hands over the identity itself too.
    void TranferAllOwnership(int32_t toOwnerId);
    void DestroyAllObjects();
    const RoomPlayer* GetOwner() const;
    void AddOwnership(int32_t targetOwner, int32_t targetView);

    void Awake() override { GetObject().KeepAcrossScenes(); }

private:
    void OnNetState(const NetValues& state) override;
    void OnOwnershipTransferred(const NetObject& object) override;
    void OnNetPlayerDisconnected(const RoomPlayer& player) override;
    void OnLeftRoom() override { GetObject().Destroy(); }

    void Forget(int32_t viewId);
    void Publish() const;
};

}  // namespace glintrove
