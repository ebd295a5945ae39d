#pragma once

#include "core/json/record.h"

namespace glintrove {

/// A placeholder of a server text and what stands in its place.
struct RPCResponseTextValues : Record {
    std::string key;
    std::string text;

    MemberList Members() override;
};

struct RPCResponseVersionData : Record {
    std::string app;
    std::string appMin;
    int32_t asset = 0;
    /// The version of the server's tables; a change restarts the game.
    int32_t data = 0;

    MemberList Members() override;
};

/// A message for the player; its title and message are text keys.
struct RPCResponseExtraPopup : Record {
    std::string type;
    std::string title;
    std::string msg;
    std::vector<RPCResponseTextValues> replace;
    /// 1 when the game restarts after the pop-up.
    int32_t restart = 0;

    bool IsMaintenance() const { return type == "maintenance"; }
    bool IsLevelUp() const { return type == "level_up"; }

    MemberList Members() override;
};

struct RPCResponseReward : Record {
    std::string key;
    int32_t qty = 0;

    MemberList Members() override;
};

/// What a call brought about besides its result.
struct RPCResponseExtraData : Record {
    std::vector<RPCResponseExtraPopup> popup;
    std::vector<std::string> characterUnlock;
    std::vector<std::string> skillUnlock;
    std::vector<std::string> powerUpUnlock;
    std::vector<RPCResponseReward> reward;
    std::vector<std::string> socialNetworkTokenInvalid;
    std::vector<std::string> characterSkillActivated;

    MemberList Members() override;
};

struct RPCResponseError : Record {
    int32_t code = 0;
    /// A text key.
    std::string msg;
    std::vector<RPCResponseTextValues> replace;

    MemberList Members() override;
};

/// The envelope of a reply. A member that the reply lacks is empty.
struct RPCResponse : Record {
    /// The message of a call that got no usable answer.
    static constexpr const char* NO_ANSWER = "error_no_answer";

    /// What the caller of such a call is given.
    static RPCResponse NoAnswer();

    bool IsSuccess() const { return suc == 1; }

    int32_t suc = 0;
    /// The server's clock, which the reply's manager reads: 0 when the reply gives none that reads as a number.
    double ts = 0;
    RPCResponseVersionData ver;
    RPCResponseExtraData extra;
    RPCResponseError error;

    /// Compact JSON texts, as the server sent them.
    std::string responseRaw;
    std::vector<std::string> dataRaw;
    std::string extraRaw;
    std::string errorRaw;

    MemberList Members() override;
};

}  // namespace glintrove
