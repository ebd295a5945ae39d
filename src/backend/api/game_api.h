#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <variant>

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

/// A call that has passed all that is checked before it waits for a turn: a known method, a body within bounds and its
/// signature.
struct CheckedCall {
    std::string_view method;
    /// Parsed only when the call runs: parsed, a body may hold many times its length. It must outlive the call.
    std::string_view body;
    /// For a write, the account that its credentials prove; 0 when they prove none.
    int64_t accountId = 0;
    bool isRead = false;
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

    /// What `Answer` does in parts, so that a call waits for its turn only once it has been checked. The call, or the
    /// reply that refuses it; at a cost linear in the body's length whatever is sent, and holding little of it.
    std::variant<CheckedCall, PiecedText> Check(std::string_view method, std::string_view body,
                                                std::string_view signature);
    /// Runs a call that only reads, as a transaction of its own.
    PiecedText Read(const CheckedCall& call);
    /// Calls that write run in batches, one batch at a time, each call inside the batch's transaction and undone on its
    /// own when it fails. None is stored, and none may be answered, before `CommitWrites` has returned true; when it
    /// returns false, every call of the batch is undone. `BeginWrites` says whether the batch could begin. A failure
    /// inside a call may make SQLite end the batch's transaction by itself, undoing the calls before it too: then
    /// `WritesHold` is false, no further call may be written in the batch, and `CommitWrites` returns false.
    bool BeginWrites();
    PiecedText Write(const CheckedCall& call);
    bool WritesHold() const;
    bool CommitWrites();

    /// The reply to a request that could not even be read.
    std::string Refuse(Reason reason) const;

    static double SystemTime();

    /// A running game that sees it change starts over. Set it before serving.
    int dataVersion = 1;
    /// The room service beside this server, which vouches for versus seats. Set it before serving.
    RoomWitness* rooms = nullptr;

private:
    /// The reply that `work` makes, or the refusal that its failure calls for.
    template <class Work>
    PiecedText Guarded(std::string_view method, const Work& work);
    PiecedText Run(Database& connection, const CheckedCall& call);
    std::unique_ptr<Database> BorrowReader();
    void GiveBack(std::unique_ptr<Database> reader);

    const Catalogue& catalogue;
    const SigningValues signing;
    const Clock clock;
    /// Any peer can have its calls refused as often as it likes.
    LogLimiter refusalLog;

    /// Batches of calls that write take turns; they alone use these.
    std::mutex writing;
    std::optional<Database::Transaction> batch;
    Database& database;
    Dice dice{std::random_device()()};

    /// Calls that only read run side by side, each on a connection that it borrows from these.
    std::mutex borrowing;
    std::vector<std::unique_ptr<Database>> idleReaders;
};

}  // namespace glintrove::backend
