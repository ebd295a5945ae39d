#pragma once

#include <nlohmann/json.hpp>

#include "backend/api/arguments.h"
#include "backend/api/catalogue.h"
#include "backend/api/database.h"
#include "backend/api/room_witness.h"

namespace glintrove::backend {

/// What every call works with.
struct Services {
    const Catalogue& catalogue;
    Database& database;
    Dice& dice;
    /// The key with which the store signs its receipts.
    const std::string& storeKey;
    /// Null without a room service.
    RoomWitness* rooms = nullptr;
};

/// One call of a method, inside its transaction: the request, the players it touches and the reply so far.
class Call {
public:
    Call(const Services& services, const Json& request, double now);

    /// The account that the request's credentials prove, as it is stored. Refuses the call when they prove none.
    Account SignedInAccount();

    /// The caller, to be changed. The reply will carry their changed records and their notices.
    Player& Caller();
    /// Any player, to be changed.
    Player& Edit(int64_t accountId);

    /// Adds a record to the reply. Its content is left out when the client holds it already.
    void Send(const std::string& key, const DataItem& item, const std::string& heldHash = "");
    /// The same for a record that outlives the reply, such as the catalogue's, which is not copied into it.
    void SendLasting(const std::string& key, const DataItem& item, const std::string& heldHash);
    /// Makes the reply carry all the caller's records, for when somebody else's call may have changed them.
    void SendAllOwnRecords() { heldRecords.clear(); }

    void Popup(const std::string& type, const std::string& titleKey, const std::string& messageKey,
               const Json& replacements = Json::array());

    /// Stores the changed players, and completes `extra` and `dataItems`.
    void Finish();

    const Services& services;
    const Tables& tables;
    Database& database;
    const Arguments arguments;
    const double now;

    Json response = Json::object();
    Json extra = Json::object();
    /// One element of the reply's "data", as JSON text, which may run through a lasting record's text.
    struct DataElement {
        std::string head;
        std::string_view lasting;
        std::string tail;
    };
    std::vector<DataElement> dataItems;

private:
    void DeliverNotices(Notices& notices);

    std::map<int64_t, Player> players;
    Player* caller = nullptr;
    /// The caller's records as they were before the call.
    std::map<std::string, DataItem> heldRecords;
};

}  // namespace glintrove::backend
