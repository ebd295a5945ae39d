/*
 * Maps the server's records onto SQLite tables: accounts and matches as one state text each,
 * views, orders and scores as plain columns. The record methods open no transaction of their own,
 * so a caller that needs several to hold together wraps them in a Transaction, and a part that may
 * fail alone in a Savepoint. This matters for NewAccountId and NewMatchId, which only read the
 * next free id: it is taken when the record is saved.
 */
#include "backend/api/database.h"

#include <cctype>

#include "platform/digest.h"
#include "platform/log.h"

namespace glintrove::backend {
namespace {

constexpr size_t TOKEN_BYTES = 24;
constexpr size_t TRANSFER_CODE_BYTES = 6;

constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, social_id TEXT UNIQUE, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS transfer_codes (account INTEGER PRIMARY KEY, digest TEXT UNIQUE, expiry INTEGER);
    CREATE TABLE IF NOT EXISTS matches (id INTEGER PRIMARY KEY, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS views (id TEXT PRIMARY KEY, account INTEGER, placement TEXT, state INTEGER, day INTEGER);
    CREATE INDEX IF NOT EXISTS views_by_day ON views (account, day);
    CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (board TEXT, account INTEGER, merit INTEGER, updated INTEGER,
                                       PRIMARY KEY (board, account));
    CREATE INDEX IF NOT EXISTS scores_by_merit ON scores (board, merit);
    COMMIT;
)";

/// Every board is stored highest first. This converts a value to its stored merit, and back.
int64_t Merit(const Board& board, int64_t value) {
    // Values of 30 and 45 on a lowest-first board are stored as -30 and -45, so that 30 ranks
    // above 45.
    return board.isLowestFirst ? -value : value;
}

std::string UpperCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : Database(file, SCHEMA) {}

Database::Database(const std::filesystem::path& file, const char* setUp) : file(file), sqlite(file) {
    // Comes first, so that the set-up too waits up to ten seconds for a lock instead of failing at
    // once.
    sqlite.Execute("PRAGMA busy_timeout = 10000");
    sqlite.Execute(setUp);
}

std::unique_ptr<Database> Database::OpenReader() const {
    return std::unique_ptr<Database>(new Database(file, "PRAGMA query_only = ON"));
}

Database::Transaction::Transaction(Database& database, Mode mode) : sqlite(database.sqlite) {
    // IMMEDIATE takes the write lock at the start; a plain BEGIN that reads first can fail when it
    // turns to writing, if another connection has written meanwhile.
    sqlite.Execute(mode == Mode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Database::Transaction::~Transaction() {
    if (!Holds()) return;
    try {
        sqlite.Execute("ROLLBACK");
    } catch (const SqliteError& error) {
        Log::Warn("The database had rolled back by itself: {}", error.what());
    }
}

void Database::Transaction::Commit() {
    sqlite.Execute("COMMIT");
    // Reached only when COMMIT succeeds; if it throws, the destructor still rolls back.
    isOpen = false;
}

bool Database::Transaction::Holds() const {
    return isOpen && sqlite.IsInTransaction();
}

Database::Savepoint::Savepoint(Database& database) : sqlite(database.sqlite) {
    if (!sqlite.IsInTransaction()) throw SqliteError("No transaction is open to write in");
    // Savepoints may nest under this one name, since SQLite takes the newest.
    sqlite.Execute("SAVEPOINT part");
}

Database::Savepoint::~Savepoint() {
    // A transaction that SQLite has ended took the savepoint with it.
    if (!isOpen || !sqlite.IsInTransaction()) return;
    try {
        // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then removes it.
        sqlite.Execute("ROLLBACK TO part; RELEASE part");
    } catch (const SqliteError& error) {
        Log::Warn("The database had rolled back by itself: {}", error.what());
    }
}

void Database::Savepoint::Keep() {
    // Hands the writes to the surrounding transaction, which can still undo them.
    sqlite.Execute("RELEASE part");
    isOpen = false;
}

int64_t Database::NewAccountId() {
    // MAX over an empty table is NULL, so the first account gets 1001. The query gives a row in
    // either case, so there is a value to dereference.
    return *Number("SELECT IFNULL(MAX(id), 1000) + 1 FROM accounts");
}

std::optional<Account> Database::LoadAccount(int64_t id) {
    SqliteStatement select = sqlite.Prepare("SELECT state FROM accounts WHERE id = ?");
    if (!select.Bind(id).Step()) return std::nullopt;
    return ReadAccount(select.Text(0));
}

void Database::SaveAccount(const Account& account) {
    // Only a clash of ids becomes an update: a social id that another account holds makes the
    // statement fail, where REPLACE would delete that account's row.
    sqlite.Run(
        "INSERT INTO accounts VALUES (?1, NULLIF(?2, ''), ?3) ON CONFLICT (id) DO UPDATE SET social_id = NULLIF(?2, "
        "''), state = ?3",
        account.id, account.socialId, WriteAccount(account));
}

std::optional<int64_t> Database::AccountOfSocialId(const std::string& socialId) {
    return Number("SELECT id FROM accounts WHERE social_id = ?", socialId);
}

std::vector<int64_t> Database::SocialAccounts(int64_t limit) {
    SqliteStatement select = sqlite.Prepare("SELECT id FROM accounts WHERE social_id IS NOT NULL ORDER BY id LIMIT ?");
    std::vector<int64_t> ids;
    for (select.Bind(limit); select.Step();) ids.push_back(select.Integer(0));
    return ids;
}

std::string Database::IssueToken(int64_t accountId) {
    std::string token = RandomHex(TOKEN_BYTES);
    sqlite.Run("INSERT INTO tokens VALUES (?, ?)", Sha256Hex(token), accountId);
    return token;
}

bool Database::IsTokenValid(int64_t accountId, const std::string& token) {
    // An unknown token gives no value, which equals no account id.
    return Number("SELECT account FROM tokens WHERE digest = ?", Sha256Hex(token)) == accountId;
}

std::string Database::IssueTransferCode(int64_t accountId, int64_t expiryTs) {
    std::string code = UpperCase(RandomHex(TRANSFER_CODE_BYTES));
    sqlite.Run("REPLACE INTO transfer_codes VALUES (?, ?, ?)", accountId, Sha256Hex(code), expiryTs);
    return code;
}

std::optional<int64_t> Database::RedeemTransferCode(const std::string& code, int64_t now) {
    // A code with expiry 1000 still works at 1000, but not at 1001.
    const auto accountId =
        Number("SELECT account FROM transfer_codes WHERE digest = ? AND expiry >= ?", Sha256Hex(UpperCase(code)), now);
    if (accountId) sqlite.Run("DELETE FROM transfer_codes WHERE account = ?", *accountId);
    return accountId;
}

int64_t Database::NewMatchId() {
    return *Number("SELECT IFNULL(MAX(id), 0) + 1 FROM matches");
}

std::optional<Match> Database::LoadMatch(int64_t id) {
    SqliteStatement select = sqlite.Prepare("SELECT state FROM matches WHERE id = ?");
    if (!select.Bind(id).Step()) return std::nullopt;
    return ReadMatch(select.Text(0));
}

void Database::SaveMatch(const Match& match) {
    sqlite.Run("REPLACE INTO matches VALUES (?, ?)", match.id, WriteMatch(match));
}

std::optional<VideoView> Database::LoadView(const std::string& id) {
    SqliteStatement select = sqlite.Prepare("SELECT account, placement, state, day FROM views WHERE id = ?");
    if (!select.Bind(id).Step()) return std::nullopt;
    // States are stored as their numbers, Started as 0 to Spent as 3, so the enum's order must
    // stay and new states go at the end.
    return VideoView{id, select.Integer(0), select.Text(1), static_cast<VideoView::State>(select.Integer(2)),
                     select.Integer(3)};
}

void Database::SaveView(const VideoView& view) {
    sqlite.Run("REPLACE INTO views VALUES (?, ?, ?, ?, ?)", view.id, view.accountId, view.placement,
               static_cast<int64_t>(view.state), view.day);
}

int64_t Database::WatchedViews(int64_t accountId, const std::string& placement, int64_t day) {
    // The state is not looked at, so a view saved with the same day still counts after it goes
    // from Watched to Spent.
    return *Number("SELECT COUNT(*) FROM views WHERE account = ? AND day = ? AND placement = ?", accountId, day,
                   placement);
}

bool Database::RecordOrder(const std::string& orderId, int64_t accountId) {
    // The account is not compared, so an order recorded for one account is refused to another too.
    if (Number("SELECT account FROM orders WHERE id = ?", orderId)) return false;
    sqlite.Run("INSERT INTO orders VALUES (?, ?)", orderId, accountId);
    return true;
}

void Database::SetScore(const Board& board, const BoardEntry& entry) {
    // No comparison is made: a worse value replaces a better one.
    sqlite.Run("REPLACE INTO scores VALUES (?, ?, ?, ?)", board.name, entry.accountId, Merit(board, entry.value),
               entry.updateTs);
}

std::vector<BoardEntry> Database::Leaders(const Board& board, int64_t limit) {
    // Among equal values the earlier update comes first, then the lower account id, so that the
    // order does not vary between calls.
    SqliteStatement select = sqlite.Prepare(
        "SELECT account, merit, updated FROM scores WHERE board = ? ORDER BY merit DESC, updated, account LIMIT ?");
    std::vector<BoardEntry> entries;
    for (select.Bind(board.name, limit); select.Step();) {
        entries.push_back({select.Integer(0), Merit(board, select.Integer(1)), select.Integer(2)});
    }
    return entries;
}

Standing Database::StandingOf(const Board& board, int64_t accountId) {
    const auto merit = Number("SELECT merit FROM scores WHERE board = ? AND account = ?", board.name, accountId);
    if (!merit) return {};
    // Only strictly better merits are counted: 50, 40, 40 and 30 get the ranks 1, 2, 2 and 4.
    return {*Number("SELECT COUNT(*) + 1 FROM scores WHERE board = ? AND merit > ?", board.name, *merit),
            Merit(board, *merit)};
}

}  // namespace glintrove::backend
