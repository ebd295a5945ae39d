/*
 * Takes a game request as method name, body and signature and makes the JSON reply, running the
 * named handler inside a database transaction. `Check` comes first; its `CheckedCall` then goes to
 * `Read`, on a borrowed connection, or through `BeginWrites`, `Write` and `CommitWrites`, which
 * share one connection under the `writing` mutex. `Answer` runs that path for a single call. Both
 * branches meet in `Run`, and `Guarded` turns the exceptions they throw into refusal replies.
 */
#include "backend/api/game_api.h"

#include <fmt/format.h>

#include <chrono>

#include "backend/api/methods/methods.h"
#include "platform/digest.h"
#include "platform/log.h"

namespace glintrove::backend {
namespace {

/// A game that sees this change starts over. Records carry their own hashes, so it only changes with the protocol.
constexpr const char* APP_VERSION = "1.1.0";
constexpr int64_t MAX_CLIENT_TS = int64_t{1} << 40;

// A method exists only if it is listed here. `Check` treats a handler other than `DataGet` as a
// write, so a new one that only reads would still wait for a turn unless that test is widened.
const std::map<std::string_view, void (*)(Call&)> METHODS = {
    {"data_get", DataGet},
    {"user_register", UserRegister},
    {"user_login", UserLogin},
    {"user_bind", UserBind},
    {"user_generate_transfer_code", UserGenerateTransferCode},
    {"user_invite", UserInvite},
    {"user_update_social_network_token", UserUpdateSocialNetworkToken},
    {"user_update_language", UserUpdateLanguage},
    {"user_update_name", UserUpdateName},
    {"user_update_character", UserUpdateCharacter},
    {"user_update_skill_list", UserUpdateSkillList},
    {"user_update_notification_token", UserUpdateNotificationToken},
    {"user_update_tutorial_step", UserUpdateTutorialStep},
    {"game_start", GameStart},
    {"game_continue", GameContinue},
    {"game_end", GameEnd},
    {"game_reward", GameReward},
    {"game_rank_weekly_reward", GameRankWeeklyReward},
    {"game_advertisement_reward", GameAdvertisementReward},
    {"room_ticket", RoomTicket},
    {"character_upgrade", CharacterUpgrade},
    {"character_shard_transfer", CharacterShardTransfer},
    {"skill_upgrade", SkillUpgrade},
    {"skill_shard_transfer", SkillShardTransfer},
    {"chest_open", ChestOpen},
    {"chest_refill", ChestRefill},
    {"trade", Trade},
    {"iap_verify", IAPVerify},
    {"advertisement_start_video", AdvertisementStartVideo},
    {"advertisement_stop_video", AdvertisementStopVideo},
    {"achievement_claim", AchievementClaim},
    {"mission_claim", MissionClaim},
    {"invitation_claim", InvitationClaim},
};

Json Envelope(bool isSuccess, double now, int dataVersion) {
    return {{"suc", int{isSuccess}},
            {"ts", now},
            {"ver", {{"app", APP_VERSION}, {"app_min", APP_VERSION}, {"asset", dataVersion}, {"data", dataVersion}}}};
}

PiecedText Reply(const Call& call, int dataVersion) {
    Json envelope = Envelope(true, call.now, dataVersion);
    if (!call.response.empty()) envelope["response"] = call.response;
    if (!call.extra.empty()) envelope["extra"] = call.extra;
    std::string text = envelope.dump();
    PiecedText reply;
    if (call.dataItems.empty()) {
        reply.Add(std::move(text));
        return reply;
    }
    // The records are text already, and some are large: they are spliced in before the closing brace.
    text.back() = ',';
    // For short, {"suc":1} becomes {"suc":1,"data":[ and the records and the closing ]} follow.
    // The envelope always has members, so the comma is always right.
    reply.Add(std::move(text) + R"("data":[)");
    for (size_t index = 0; index < call.dataItems.size(); ++index) {
        const auto& [head, lasting, tail] = call.dataItems[index];
        reply.Add(index == 0 ? head : ',' + head);
        reply.AddLasting(lasting);
        reply.Add(tail);
    }
    reply.Add("]}");
    return reply;
}

PiecedText Whole(std::string text) {
    PiecedText whole;
    whole.Add(std::move(text));
    return whole;
}

}  // namespace

std::string SigningValues::Sign(std::string_view body, int64_t clientTs) const {
    // With a timeDifference of 300, a body {"client_ts":1000} is hashed as {"client_ts":1000}700
    // followed by the salt. Both sides must join the same bytes, so the order and the lack of
    // separators matter.
    return Sha256Hex(fmt::format("{}{}{}", body, clientTs - timeDifference, salt));
}

GameApi::GameApi(const Catalogue& catalogue, Database& database, SigningValues signing, Clock clock)
    : catalogue(catalogue), signing(std::move(signing)), clock(std::move(clock)), database(database) {}

template <class Work>
PiecedText GameApi::Guarded(std::string_view method, const Work& work) {
    try {
        return work();
    } catch (const Refusal& refusal) {
        if (const std::optional<uint64_t> heldBack = refusalLog.Admit()) {
            // A name outside the table is the peer's own text, so the log gets a fixed phrase in
            // its place.
            Log::Info("Refused {}: {}{}", METHODS.contains(method) ? method : "an unknown method", refusal.what(),
                      LogLimiter::HeldBack(*heldBack));
        }
        return Whole(Refuse(refusal.reason));
    } catch (const std::exception& error) {
        Log::Error("The call {} failed: {}", method, error.what());
        return Whole(Refuse(SERVER_FAULT));
    }
}

std::string GameApi::Handle(std::string_view method, std::string_view body, std::string_view signature) {
    return Answer(method, body, signature).Joined();
}

PiecedText GameApi::Answer(std::string_view method, std::string_view body, std::string_view signature) {
    std::variant<CheckedCall, PiecedText> checked = Check(method, body, signature);
    if (PiecedText* refusal = std::get_if<PiecedText>(&checked)) return std::move(*refusal);
    const CheckedCall& call = std::get<CheckedCall>(checked);
    if (call.isRead) return Read(call);
    if (!BeginWrites()) return Whole(Refuse(SERVER_FAULT));
    PiecedText reply = Write(call);
    // A refusal from `Write` still goes through the commit, with its call undone. When the commit
    // fails the reply is dropped, since it would report changes that were not stored.
    return CommitWrites() ? std::move(reply) : Whole(Refuse(SERVER_FAULT));
}

std::variant<CheckedCall, PiecedText> GameApi::Check(std::string_view method, std::string_view body,
                                                     std::string_view signature) {
    CheckedCall checked;
    // Tells the two outcomes of `Guarded` apart: it stays false when the lambda throws, and the
    // returned text is then the refusal.
    bool isChecked = false;
    PiecedText refusal = Guarded(method, [&] {
        const auto handler = METHODS.find(method);
        Require(handler != METHODS.end(), BAD_REQUEST);
        // Takes the table's key, which views a string literal, so the name stays valid even after
        // the caller's text is gone.
        checked.method = handler->first;
        checked.isRead = handler->second == DataGet;
        checked.body = body;
        const Json members = Arguments::Members(body, {"client_ts", "user_id", "user_token"});
        const Arguments arguments(members);
        // The signature covers the body's exact bytes, client_ts included. A mismatch throws
        // before the database is asked about any credentials.
        Require(SecretsEqual(signing.Sign(body, arguments.Integer("client_ts", 0, MAX_CLIENT_TS)), signature),
                BAD_SIGNATURE);
        // Whose turn a write takes. Credentials that prove nothing are refused later, by the methods that need them.
        if (!checked.isRead && members.contains("user_id") && members.contains("user_token")) {
            const int64_t id = arguments.Integer("user_id");
            const std::string token = arguments.Text("user_token");
            std::unique_ptr<Database> reader = BorrowReader();
            const bool isProven = id != 0 && !token.empty() && reader->IsTokenValid(id, token);
            GiveBack(std::move(reader));
            if (isProven) checked.accountId = id;
        }
        isChecked = true;
        return PiecedText();
    });
    if (!isChecked) return refusal;
    return checked;
}

PiecedText GameApi::Read(const CheckedCall& call) {
    return Guarded(call.method, [&] {
        // When the call throws, `GiveBack` is skipped and the connection is destroyed with its
        // owner, so it is not lent again.
        std::unique_ptr<Database> reader = BorrowReader();
        PiecedText reply;
        {
            // This scope ends the transaction before the reader goes back, so the next borrower
            // finds none open.
            Database::Transaction transaction(*reader, Database::Transaction::Mode::Read);
            reply = Run(*reader, call);
        }
        GiveBack(std::move(reader));
        return reply;
    });
}

bool GameApi::BeginWrites() {
    // The lock outlives this function when it succeeds, and `CommitWrites` releases it. A
    // std::mutex must be unlocked by the thread that locked it, so one thread has to do both.
    writing.lock();
    try {
        batch.emplace(database, Database::Transaction::Mode::Write);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot begin to write: {}", error.what());
        writing.unlock();
        return false;
    }
}

PiecedText GameApi::Write(const CheckedCall& call) {
    return Guarded(call.method, [&] {
        // An exception leaves before `Keep`, so the savepoint goes out of scope unkept and only
        // this call is undone, not those before it.
        Database::Savepoint part(database);
        PiecedText reply = Run(database, call);
        part.Keep();
        return reply;
    });
}

bool GameApi::WritesHold() const {
    // Valid only between a successful `BeginWrites` and `CommitWrites`: outside that span the
    // optional is empty.
    return batch->Holds();
}

bool GameApi::CommitWrites() {
    bool isCommitted = false;
    try {
        if (!batch->Holds()) throw SqliteError("the database ended its transaction by itself");
        batch->Commit();
        isCommitted = true;
    } catch (const std::exception& error) {
        Log::Error("Cannot store a batch of calls: {}", error.what());
    }
    // The transaction has to end while the turn is still held, because the next batch uses the
    // same connection once the mutex is free.
    batch.reset();
    writing.unlock();
    return isCommitted;
}

std::string GameApi::Refuse(Reason reason) const {
    Json envelope = Envelope(false, clock(), dataVersion);
    envelope["error"] = {{"code", reason.code}, {"msg", reason.textKey}};
    return envelope.dump();
}

double GameApi::SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

PiecedText GameApi::Run(Database& connection, const CheckedCall& checked) {
    const Services services{catalogue, connection, dice, signing.storeKey, rooms};
    const Json request = Arguments::Parse(checked.body);
    // The clock is read once, and `Reply` sends the time kept in the call, so handler and reply
    // agree on it.
    Call call(services, request, clock());
    METHODS.at(checked.method)(call);
    call.Finish();
    return Reply(call, dataVersion);
}

std::unique_ptr<Database> GameApi::BorrowReader() {
    // The lock lasts to the end of the if statement, so opening a connection below holds up no
    // other borrower. A new one is opened only when no idle one is left.
    if (const std::lock_guard lock(borrowing); !idleReaders.empty()) {
        std::unique_ptr<Database> reader = std::move(idleReaders.back());
        idleReaders.pop_back();
        return reader;
    }
    return database.OpenReader();
}

void GameApi::GiveBack(std::unique_ptr<Database> reader) {
    const std::lock_guard lock(borrowing);
    idleReaders.push_back(std::move(reader));
}

}  // namespace glintrove::backend
