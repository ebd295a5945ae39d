#pragma once

#include "core/json/record.h"

namespace glintrove {

/// The base of every request: a method's own members, followed by the five that every call carries.
struct RPCBase : Record {
    int64_t userId = 0;
    std::string userToken;
    std::string deviceId;
    int64_t clientTs = 0;
    int64_t clientDataVer = 0;

protected:
    virtual MemberList OwnMembers() { return {}; }

private:
    MemberList Members() final;
};

}  // namespace glintrove
