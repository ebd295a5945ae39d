#pragma once

#include <memory>
#include <optional>

#include "core/notification_center.h"
#include "core/singleton.h"
#include "server/rpc/rpc_response.h"

namespace glintrove {

struct RPCBase;

using RPCCallback = Callback<const RPCResponse&>;

enum class RPCResponseType { EmptyResponse, DataResponse, UserRegisterReponse };

/// Announces the compact JSON text of each data item.
using RPCResponseNotificationCenter = KeyEventNotificationCenter<RPCResponseType, const std::string&>;

/// How the store's refreshes reach the server's API.
class IRPCRequestHelper {
public:
    virtual ~IRPCRequestHelper() = default;
    virtual void RefreshData(const std::string& key, const std::string& hash, RPCCallback callback) = 0;
};

/// The one path of every server call. A reply is handled in a fixed order: its data items are announced one by one,
/// then the global listeners run, then the caller's callback. A call without a usable answer completes its caller
/// alone, with `RPCResponse::NoAnswer()`.
class RPCManager : public Singleton<RPCManager> {
public:
    /// Writes and signs the body before it returns.
    void SendRPCRequest(const std::string& uri, const RPCBase& rpc, RPCCallback callback = {});

    /// Takes in the body of a reply with status 200. When the time its request left is known (Unix seconds of the
    /// device's clock), the reply's time stamp keeps the server's clock.
    void RPCResponseReceived(std::string_view body, const RPCCallback& callback, std::optional<double> sentAt = {});

    /// A listener that is added twice runs twice.
    void ListenToRPCResponse(RPCCallback listener) { globalListeners.push_back(std::move(listener)); }
    void ClearAllRPResponseListener() { globalListeners.clear(); }

    void ListenRPCResponseWithNotificationHandler(RPCResponseType type,
                                                  RPCResponseNotificationCenter::NotificationHandler handler);
    void RemoveRPCResponseListener(const RPCResponseNotificationCenter::NotificationHandler& handler);

    /// Does nothing until a `requestHelper` is installed.
    void GetData(const std::string& key, const std::string& hash, RPCCallback callback = {}) const;

    std::unique_ptr<IRPCRequestHelper> requestHelper;

private:
    /// Throws `JsonError` at the first malformed member; the items before it stay announced.
    RPCResponse ReadReply(std::string_view body) const;

    RPCResponseNotificationCenter notificationCenter;
    std::vector<RPCCallback> globalListeners;
};

}  // namespace glintrove
