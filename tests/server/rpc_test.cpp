/*
 * Sends calls through the request helper to a test server and checks both directions: the exact
 * bytes and headers that go out, and who hears of the answer. The fixture fixes the clock and logs
 * callbacks in calls, the global listener as "global" and the caller with its error text, so one
 * list shows both who was called and in which order. A test sets the server's answer, makes the
 * call and runs Settle before it looks. Items inside a reply go to the storage manager on the same
 * path, even when the envelope around them cannot be read.
 */
#include <gmock/gmock.h>

#include "core/date_time_helper.h"
#include "engine/scene/time.h"
#include "platform/digest.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "server/storage/storage_manager.h"
#include "support/server_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using Fault = TlsServer::Reply::Fault;

class RpcTest : public ServerTest {
protected:
    RpcTest() {
        // A fixed clock makes client_ts predictable in bodies that are compared byte by byte.
        Time::SetUnixClock([] { return 1700000000.0; });
        RPCManager::GetInstance()->ListenToRPCResponse({Forever(), [this] { calls.emplace_back("global"); }});
    }

    RPCCallback Caller() {
        return {Forever(), [this](const RPCResponse& response) { calls.push_back("caller " + response.error.msg); }};
    }

    // Makes one call that must fail. The global listener would add an entry of its own, so a match
    // on a single element also proves that it was not told and that the caller was not called
    // twice.
    void ExpectNoAnswer(const std::string& why) {
        calls.clear();
        RPCRequestHelper::Trade("key", Caller());
        Settle();
        EXPECT_THAT(calls, ElementsAre("caller error_no_answer")) << why;
    }

    std::vector<std::string> calls;
};

TEST_F(RpcTest, ABodyListsItsOwnMembersFirstAndIsSignedAsSent) {
    const std::string device = R"("device_id":")" + RPCRequestHelper::GetDeviceID() + R"(","client_ts":1700000000,)";
    // The repeated key keeps its first position and takes its last value, so "status" is sent as
    // "new" and still comes before "level".
    RPCRequestHelper::GetData({{"status", "old"}, {"level", ""}, {"status", "new"}});
    Settle();
    // This id is 2^53 + 1, which a double cannot hold. It would end in 2 instead of 3 if it passed
    // through floating point on its way into the body.
    PlayerAccountManager::GetInstance()->SetAccountInfo("9007199254740993", "token");
    RPCRequestHelper::State().dataVersion = 7;
    RPCRequestHelper::ChestOpen("free_chest", std::nullopt);
    Settle();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, R"({"data":{"status":"new","level":""},"user_id":0,"user_token":"",)" + device +
                                    R"("client_data_ver":0})");
    EXPECT_EQ(requests[1].path, "/chest_open");
    EXPECT_EQ(
        requests[1].body,
        R"({"chest_key":"free_chest","advertisement_transaction_id":null,"user_id":9007199254740993,"user_token":"token",)" +
            device + R"("client_data_ver":7})");
    // The expected digest is taken over the body as the server received it, so formatting the body
    // again after signing would break the match.
    EXPECT_EQ(requests[1].headers.at("cs"), Sha256Hex(requests[1].body + "1687654322" + SIGNING_TEXT));
    EXPECT_THAT(requests[1].headers.at("User-Agent"), testing::StartsWith("GR/1.1.0 (android; pvrtc; "));
}

TEST_F(RpcTest, ARefusalReachesTheStoreThenTheGlobalListenersThenTheCaller) {
    // Both items have the key "k" but different hashes, so the store announces them one after the
    // other.
    server.Answer("/trade", {R"({"suc":0,"error":{"code":7,"msg":"no"},"data":[{"key":"k","hash":"1","data":{"a":1}},
                                 {"key":"k","hash":"2","data":{"a": 2.50}}]})"});
    const auto listen = [this](const std::string&, DataUpdateEvent, const StoredRecord& record) {
        calls.push_back(record->dataBytes);
    };
    StorageManager::GetInstance()->ListenDataWithNotificationHandler("k", {Forever(), listen});
    RPCRequestHelper::Trade("key", Caller());
    Settle();
    // The space after the colon is gone while 2.50 keeps its last zero: the stored text is
    // compacted, but its numbers are not printed anew.
    EXPECT_THAT(calls, ElementsAre(R"({"a":1})", R"({"a":2.50})", "global", "caller no"));
}

TEST_F(RpcTest, ACallWithoutAUsableAnswerCompletesItsCallerAloneAndOnce) {
    // The replies fail in different ways: an error status, a broken transfer, an empty body, text
    // that is not JSON, JSON that breaks off, and members of the wrong kind. They all have to end
    // as the same error.
    const TlsServer::Reply replies[] = {
        {R"({"suc":1})", 500},
        {R"({"suc":1})", 200, Fault::CutOff},
        {""},
        {"plain text"},
        {R"({"suc":)"},
        {R"({"suc":1,"data":{}})"},
        {R"({"suc":1,"data":[3]})"},
        {R"({"suc":1,"response":[]})"},
    };
    for (const auto& reply : replies) {
        server.Answer("/trade", reply);
        ExpectNoAnswer(reply.body);
    }

    Configure({{"RPC.EXCHANGE_TIMEOUT", 1}});
    server.Answer("/trade", {R"({"suc":1})", 200, Fault::Stall});
    ExpectNoAnswer("stall");

    RPCRequestHelper::State().rpcBase = "https://127.0.0.1:1";
    ExpectNoAnswer("refused connection");
}

TEST_F(RpcTest, AnEnvelopeThatCannotBeReadStillLeavesItsItemsStored) {
    // Each piece puts one member of the wrong type beside a sound data array, so the call fails
    // while the item can still be read.
    const char* const envelopes[] = {R"("suc":"yes")", R"("extra":[])", R"("error":{"code":"big"})", R"("response":2)"};
    StorageManager& store = *StorageManager::GetInstance();
    int count = 0;
    for (const char* envelope : envelopes) {
        // A new key for each round, k1 to k4, keeps a record of an earlier round from passing for
        // this one.
        const std::string key = fmt::format("k{}", ++count);
        server.Answer("/trade",
                      {fmt::format(R"({{"data":[{{"key":"{}","hash":"h","data":{{"a":1}}}}],{}}})", key, envelope)});
        ExpectNoAnswer(envelope);
        const StoredRecord stored = store.GetData(key);
        EXPECT_TRUE(stored && stored->dataBytes == R"({"a":1})") << envelope;
    }
}

TEST_F(RpcTest, AChestOpenedThroughAReplyWhoseTimeStampCannotBeReadIsStillGiven) {
    for (const char* ts : {R"("abc")", "true", "{}", "[1700000000]", R"("")"}) {
        server.Answer("/chest_open",
                      {fmt::format(R"({{"suc":1,"ts":{},"response":{{"reward":{{"coin":250}}}}}})", ts)});
        // Starts at 0 in each round, so 250 proves that this round's callback ran and found a
        // success.
        int64_t coins = 0;
        RPCRequestHelper::ChestOpen("free_chest", std::nullopt,
                                    {Forever(), [&](const RPCResponse& response) {
                                         if (response.IsSuccess())
                                             coins = RPCResponseHelper::GetChestOpenResponse(response).reward.coin;
                                     }});
        Settle();
        EXPECT_EQ(coins, 250) << ts;
        EXPECT_EQ(DateTimeHelper::GetLocalServerTimeDiff(), 0) << ts << " moved the clock";
    }
    // A readable one still sets the clock.
    server.Answer("/chest_open", {R"({"suc":1,"ts":1700000100,"response":{"reward":{"coin":250}}})"});
    RPCRequestHelper::ChestOpen("free_chest", std::nullopt);
    Settle();
    // The difference is local time minus server time: 1700000000 - 1700000100 = -100.
    EXPECT_EQ(DateTimeHelper::GetLocalServerTimeDiff(), -100);
}

TEST_F(RpcTest, WithoutAMatchingPinNothingIsSent) {
    for (const char* pin : {"0000000000000000000000000000000000000000", ""}) {
        Configure({{"APP_SERVER_PUBLIC_KEY_HASH", pin}});
        ExpectNoAnswer(pin);
    }
    // The refusal has to come before a request leaves, so an error at the caller is not enough:
    // the server must have recorded nothing.
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(RpcTest, ACallerThatIsGoneIsNotCalled) {
    server.Answer("/trade", {R"({"suc":1})"});
    Object& screen = Object::Create("screen");
    RPCRequestHelper::Trade("key", {&screen, [this] { calls.emplace_back("screen"); }});
    // The callback belongs to screen, which goes after the call is made and before its reply is
    // handled. The global listener has another owner and still hears of it.
    screen.DestroyNow();
    Settle();
    EXPECT_THAT(calls, ElementsAre("global"));
}

TEST(RpcResult, AMalformedResultYieldsDefaultsRatherThanHalfOfIt) {
    RPCResponse response;
    // An id sent as text is accepted and read as a number.
    response.responseRaw = R"({"user_id":"123"})";
    EXPECT_EQ(RPCResponseHelper::GetUserLoginResponse(response).userId, 123);
    // The wrong type of rank_weekly discards the whole result, so the 5 coins, readable by
    // themselves, are not given either.
    response.responseRaw = R"({"reward":{"coin":5},"rank_weekly":7})";
    EXPECT_FALSE(RPCResponseHelper::GetGameRewardResponse(response).reward.ContainsReward());
}

}  // namespace
}  // namespace glintrove
