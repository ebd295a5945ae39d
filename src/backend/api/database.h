#pragma once

#include <optional>

#include "backend/api/rules/match.h"
#include "platform/sqlite.h"

namespace glintrove::backend {

/// One showing of a rewarded video.
struct VideoView {
    enum class State { Started, Skipped, Watched, Spent };

    std::string id;
    int64_t accountId = 0;
    std::string placement;
    State state = State::Started;
    /// The UTC day on which it was watched to the end.
    int64_t day = 0;
};

/// A ranking. Its values are whole numbers, `scale` times what the player sees.
struct Board {
    std::string name;
    int64_t scale = 1;
    bool isLowestFirst = false;
};

struct BoardEntry {
    int64_t accountId = 0;
    int64_t value = 0;
    int64_t updateTs = 0;
};

/// What the game server stores, in one SQLite file. Secrets go in as digests only. For one thread at a time.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// A further connection to the same file, which can read while this one writes.
    std::unique_ptr<Database> OpenReader() const;

    /// Undoes everything written during its life unless it is committed. A commit is on the disk when it returns.
    class Transaction {
    public:
        enum class Mode { Read, Write };

        Transaction(Database& database, Mode mode);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();
        /// False once SQLite has ended it by itself, undoing all that was written in it, as a full disk or a failed
        /// write makes it do.
        bool Holds() const;

    private:
        SqliteDatabase& sqlite;
        bool isOpen = true;
    };

    /// A part of a write transaction that is undone on its own, leaving the rest, unless it is kept. It refuses to
    /// begin outside a transaction, where it would be stored on its own.
    class Savepoint {
    public:
        explicit Savepoint(Database& database);
        ~Savepoint();
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;

        void Keep();

    private:
        SqliteDatabase& sqlite;
        bool isOpen = true;
    };

    int64_t NewAccountId();
    std::optional<Account> LoadAccount(int64_t id);
    void SaveAccount(const Account& account);
    std::optional<int64_t> AccountOfSocialId(const std::string& socialId);
    /// The accounts that are bound to the social network, oldest first.
    std::vector<int64_t> SocialAccounts(int64_t limit);

    /// A new sign-in token. The account's other devices stay signed in.
    std::string IssueToken(int64_t accountId);
    bool IsTokenValid(int64_t accountId, const std::string& token);

    /// A new transfer code, which replaces the account's earlier one.
    std::string IssueTransferCode(int64_t accountId, int64_t expiryTs);
    /// The account of a code, typed in either case. A code works once.
    std::optional<int64_t> RedeemTransferCode(const std::string& code, int64_t now);

    int64_t NewMatchId();
    std::optional<Match> LoadMatch(int64_t id);
    void SaveMatch(const Match& match);

    std::optional<VideoView> LoadView(const std::string& id);
    void SaveView(const VideoView& view);
    int64_t WatchedViews(int64_t accountId, const std::string& placement, int64_t day);

    /// False when the order was recorded before.
    bool RecordOrder(const std::string& orderId, int64_t accountId);

    void SetScore(const Board& board, const BoardEntry& entry);
    std::vector<BoardEntry> Leaders(const Board& board, int64_t limit);
    /// Equal values share a rank.
    Standing StandingOf(const Board& board, int64_t accountId);

private:
    Database(const std::filesystem::path& file, const char* setUp);

    /// The first column of the first row.
    template <class... Values>
    std::optional<int64_t> Number(std::string_view sql, const Values&... values) {
        SqliteStatement statement = sqlite.Prepare(sql);
        if (!statement.Bind(values...).Step()) return std::nullopt;
        return statement.Integer(0);
    }

    std::filesystem::path file;
    SqliteDatabase sqlite;
};

}  // namespace glintrove::backend
