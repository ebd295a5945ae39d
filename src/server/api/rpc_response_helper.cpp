/*
 * Parses the raw text of a reply into a model, turning a JsonError from bad input into a warning
 * and a false result.
 */
#include "server/api/rpc_response_helper.h"

#include "core/json/json.h"
#include "platform/log.h"

namespace glintrove::RPCResponseHelper {

bool ReadResult(const RPCResponse& response, SerializableModel& result) {
    try {
        result.FromSerializedDataString(response.responseRaw);
        return true;
    } catch (const JsonError& error) {
        Log::Warn("Unreadable result: {}", error.what());
        return false;
    }
}

}  // namespace glintrove::RPCResponseHelper
