#pragma once

#include <functional>
#include <mutex>

#include "backend/api/catalogue.h"
#include "backend/api/database.h"
#include "backend/api/pieced_text.h"
#include "backend/api/room_witness.h"
#include "backend/log_limiter.h"

namespace glintrove::backend {

class Call;

/// The values that the server shares with its game clients and its store.
struct SigningValues {
    int64_t timeDifference = 0;
    std::string salt;
    std::string storeKey;

    /// The "cs" header of a request.
    std::string Sign(std::string_view body, int64_t clientTs) const;
};

/// The game server without its transport: a request's text in, the reply's text out. Any thread may call it.
class GameApi {
public:
    /// Unix seconds.
    using Clock = std::function<double()>;

    GameApi(const Catalogue& catalogue, Database& database, SigningValues signing, Clock clock = SystemTime);

    /// Runs one method as one transaction. Whatever is sent, the result is a reply.
    std::string Handle(std::string_view method, std::string_view body, std::string_view signature);
    /// The same reply in pieces, some of which the catalogue holds: it must not outlive the catalogue.
    PiecedText Answer(std::string_view method, std::string_view body, std::string_view signature);

    /// The reply to a request that could not even be read.
    std::string Refuse(Reason reason) const;

    static double SystemTime();
    /// Whether a method only reads, so that it never waits for the calls that write.
    static bool IsReadOnly(std::string_view method);

    /// A running game that sees it change starts over. Set it before serving.
    int dataVersion = 1;
    /// The room service beside this server, which vouches for versus seats. Set it before serving.
    RoomWitness* rooms = nullptr;

private:
    PiecedText Run(std::string_view method, std::string_view body, std::string_view signature);
    PiecedText Read(const Json& request);
    PiecedText Transact(Database& connection, Database::Transaction::Mode mode, void (*method)(Call&),
                        const Json& request);

    const Catalogue& catalogue;
    const SigningValues signing;
    const Clock clock;
    /// Any peer can have its calls refused as often as it likes.
    LogLimiter refusalLog;

    /// Calls that write take turns; they alone use these.
    std::mutex writing;
    Database& database;
    Dice dice{std::random_device()()};

    /// Calls that only read run side by side, each on a connection that it borrows from these.
    std::mutex borrowing;
    std::vector<std::unique_ptr<Database>> idleReaders;
};

}  // namespace glintrove::backend
