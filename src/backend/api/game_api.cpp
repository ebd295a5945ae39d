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
    return Sha256Hex(fmt::format("{}{}{}", body, clientTs - timeDifference, salt));
}

GameApi::GameApi(const Catalogue& catalogue, Database& database, SigningValues signing, Clock clock)
    : catalogue(catalogue), signing(std::move(signing)), clock(std::move(clock)), database(database) {}

std::string GameApi::Handle(std::string_view method, std::string_view body, std::string_view signature) {
    return Answer(method, body, signature).Joined();
}

PiecedText GameApi::Answer(std::string_view method, std::string_view body, std::string_view signature) {
    try {
        return Run(method, body, signature);
    } catch (const Refusal& refusal) {
        if (const std::optional<uint64_t> heldBack = refusalLog.Admit()) {
            Log::Info("Refused {}: {}{}", METHODS.contains(method) ? method : "an unknown method", refusal.what(),
                      LogLimiter::HeldBack(*heldBack));
        }
        return Whole(Refuse(refusal.reason));
    } catch (const std::exception& error) {
        Log::Error("The call {} failed: {}", method, error.what());
        return Whole(Refuse(SERVER_FAULT));
    }
}

std::string GameApi::Refuse(Reason reason) const {
    Json envelope = Envelope(false, clock(), dataVersion);
    envelope["error"] = {{"code", reason.code}, {"msg", reason.textKey}};
    return envelope.dump();
}

double GameApi::SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool GameApi::IsReadOnly(std::string_view method) {
    const auto handler = METHODS.find(method);
    return handler != METHODS.end() && handler->second == DataGet;
}

PiecedText GameApi::Run(std::string_view method, std::string_view body, std::string_view signature) {
    const auto handler = METHODS.find(method);
    Require(handler != METHODS.end(), BAD_REQUEST);
    const Json request = Arguments::Parse(body);
    Require(SecretsEqual(signing.Sign(body, Arguments(request).Integer("client_ts", 0, MAX_CLIENT_TS)), signature),
            BAD_SIGNATURE);

    if (handler->second == DataGet) return Read(request);
    const std::lock_guard lock(writing);
    return Transact(database, Database::Transaction::Mode::Write, handler->second, request);
}

PiecedText GameApi::Read(const Json& request) {
    std::unique_ptr<Database> reader;
    if (const std::lock_guard lock(borrowing); !idleReaders.empty()) {
        reader = std::move(idleReaders.back());
        idleReaders.pop_back();
    }
    if (!reader) reader = database.OpenReader();
    PiecedText reply = Transact(*reader, Database::Transaction::Mode::Read, DataGet, request);
    const std::lock_guard lock(borrowing);
    idleReaders.push_back(std::move(reader));
    return reply;
}

PiecedText GameApi::Transact(Database& connection, Database::Transaction::Mode mode, void (*method)(Call&),
                             const Json& request) {
    const Services services{catalogue, connection, dice, signing.storeKey, rooms};
    Call call(services, request, clock());
    Database::Transaction transaction(connection, mode);
    method(call);
    call.Finish();
    transaction.Commit();
    return Reply(call, dataVersion);
}

}  // namespace glintrove::backend
