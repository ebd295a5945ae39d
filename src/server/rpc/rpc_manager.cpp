#include "server/rpc/rpc_manager.h"

#include <cmath>

#include "core/date_time_helper.h"
#include "core/json/json.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "server/rpc/base_request.h"

namespace glintrove {
namespace {

std::string SourceOfObject(const JsonValue& value, std::string_view what) {
    const auto* object = value.As<JsonObject>();
    if (!object) throw JsonError(fmt::format("{} is not an object", what));
    return std::string(object->Source());
}

std::string SourceOfMember(const JsonValue& reply, std::string_view name) {
    const JsonValue* member = reply.Find(name);
    return member ? SourceOfObject(*member, name) : std::string();
}

/// The server stamps its reply at some moment between the request's departure and the reply's arrival, so a quick
/// exchange gives its clock within a second or two. A slow one, or a stamp that is no time at all, tells too little to
/// move the clock; and a stamp that agrees with the offset held leaves it as it is, so that count-downs do not jitter.
void FollowServerClock(double serverTs, double sentAt) {
    constexpr double MOST_EXCHANGE_SECONDS = 4;
    const double receivedAt = Time::UnixNow();
    const double exchange = receivedAt - sentAt;
    if (!std::isfinite(serverTs) || serverTs <= 0 || exchange < 0 || exchange > MOST_EXCHANGE_SECONDS) return;

    // Whole seconds on either side.
    const auto held = static_cast<double>(DateTimeHelper::GetLocalServerTimeDiff());
    if (held >= sentAt - serverTs - 1 && held <= receivedAt - serverTs + 1) return;
    DateTimeHelper::SetLocalServerTimeDiff(std::llround(serverTs + exchange / 2));
}

}  // namespace

void RPCManager::SendRPCRequest(const std::string& uri, const RPCBase& rpc, RPCCallback callback) {
    const double sentAt = Time::UnixNow();
    const auto complete = [this, uri, sentAt, callback = std::move(callback)](const HttpTransfer& transfer) {
        if (transfer.Succeeded()) return RPCResponseReceived(transfer.body, callback, sentAt);
        Log::Warn("No answer from {}: {}", uri, transfer.error);
        callback(RPCResponse::NoAnswer());
    };
    Shared<HttpClient>().Send(RPCRequest(uri, rpc), Callback<const HttpTransfer&>(this, complete));
}

void RPCManager::RPCResponseReceived(std::string_view body, const RPCCallback& callback, std::optional<double> sentAt) {
    RPCResponse response;
    try {
        response = ReadReply(body);
    } catch (const JsonError& error) {
        Log::Warn("Malformed reply: {}", error.what());
        return callback(RPCResponse::NoAnswer());
    }
    if (sentAt) FollowServerClock(response.ts, *sentAt);
    for (const RPCCallback& listener : std::vector(globalListeners)) listener(response);
    callback(response);
}

RPCResponse RPCManager::ReadReply(std::string_view body) const {
    const JsonValue reply = Json::Deserialize(Utf8::Repair(body));
    if (!reply.As<JsonObject>()) throw JsonError("the body is not an object");
    RPCResponse response;
    // The items are stored before anything of the envelope is read, so that a fault there loses none of them.
    if (const JsonValue* items = reply.Find("data")) {
        if (!items->As<JsonArray>()) throw JsonError("data is not an array");
        for (const JsonValue& item : *items->As<JsonArray>()) {
            response.dataRaw.push_back(SourceOfObject(item, "a data item"));
            notificationCenter.Notify(RPCResponseType::DataResponse, response.dataRaw.back());
        }
    }
    response.FromDeserializedObject(reply.As<JsonObject>());
    // The time stamp only sets the clock, so one that cannot be read is as good as none.
    if (const JsonValue* ts = reply.Find("ts"); ts && !ts->IsNull()) {
        try {
            JsonField::Read(*ts, response.ts);
        } catch (const JsonError&) {
            response.ts = 0;
        }
    }
    response.responseRaw = SourceOfMember(reply, "response");
    response.extraRaw = SourceOfMember(reply, "extra");
    response.errorRaw = SourceOfMember(reply, "error");
    return response;
}

void RPCManager::ListenRPCResponseWithNotificationHandler(RPCResponseType type,
                                                          RPCResponseNotificationCenter::NotificationHandler handler) {
    notificationCenter.AddListener(type, std::move(handler));
}

void RPCManager::RemoveRPCResponseListener(const RPCResponseNotificationCenter::NotificationHandler& handler) {
    notificationCenter.RemoveListener(handler);
}

void RPCManager::GetData(const std::string& key, const std::string& hash, RPCCallback callback) const {
    if (requestHelper) requestHelper->RefreshData(key, hash, std::move(callback));
}

}  // namespace glintrove
