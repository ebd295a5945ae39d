/*
 * Sends typed messages under this object's view id, and lets an arriving one reach its handler
 * only when its name, sender and roles fit.
 */
#include "match/net/net_behaviour.h"

#include "match/net/net_session.h"
#include "platform/log.h"

namespace glintrove {

void NetBehaviour::WarnOfDropped(const MessageKind& kind) {
    Log::Warn("Dropped the room message {}: wrong sender or values", kind.name);
}

void NetBehaviour::SetOwner(int32_t actor) {
    ownerId = actor;
    isMine = actor == Net().LocalActor();
}

void NetBehaviour::Transmit(MessageTarget target, std::string_view name, NetValues arguments) const {
    Net().Send(target, {viewId, std::string(name), std::move(arguments), 0});
}

void NetBehaviour::Receive(const NetMessage& message) {
    const auto entry = handlers.find(message.name);
    const RoomState& room = *Net().Room();
    const RoomPlayer* sender = room.FindPlayer(message.sender);
    // A name without a handler or a sender missing from the room is ignored without a warning.
    if (entry == handlers.end() || !sender) return;

    const Handler& handler = entry->second;
    const bool isImpostor = handler.kind.sentBy == SentBy::Master && message.sender != room.masterActor;
    // Send lets its caller override the kind's target, so a client that is not the master can
    // still be addressed.
    const bool isMisdirected = handler.kind.target == MessageTarget::Master && !Net().IsMasterClient();
    if (isImpostor || isMisdirected) return WarnOfDropped(handler.kind);
    handler.deliver(message.arguments, RoomPlayer(*sender));
}

}  // namespace glintrove
