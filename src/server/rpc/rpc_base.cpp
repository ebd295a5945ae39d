/*
 * Builds a request's member list by extending what OwnMembers returns, so a request that does not
 * override it carries the shared members alone.
 */
#include "server/rpc/rpc_base.h"

namespace glintrove {

MemberList RPCBase::Members() {
    MemberList members = OwnMembers();
    members.insert(members.end(), {{"user_id", userId},
                                   {"user_token", userToken},
                                   {"device_id", deviceId},
                                   {"client_ts", clientTs},
                                   {"client_data_ver", clientDataVer}});
    return members;
}

}  // namespace glintrove
