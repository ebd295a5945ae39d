/*
 * Signs accounts in and out against a scripted server and checks the credentials put on calls,
 * where the token is stored and which requests a social sign-in sends. The fixture records each
 * login status as it is announced, so a test can check the whole sequence.
 */
#include <gmock/gmock.h>

#include "core/platform_services.h"
#include "data/rules/reward.h"
#include "engine/assets/preferences.h"
#include "platform/services/local_social_network.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/storage/storage_manager.h"
#include "support/server_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AccountTest : public ServerTest {
protected:
    AccountTest() {
        // Called only to bring the storage manager into being. The accounts member is initialised
        // before this body, so the account manager is fetched first.
        StorageManager::GetInstance();
        accounts.loginServiceStatusChanged.Add(
            {Forever(), [this](BaseLoginService& service) { seen.push_back(service.Status()); }});
    }

    PlayerAccountManager& accounts = *PlayerAccountManager::GetInstance();
    std::vector<LoginStatus> seen;
};

TEST_F(AccountTest, CallsCarryTheLatestAccountAndNoneAfterALogout) {
    accounts.SetAccountInfo("1", "first");
    accounts.SetAccountInfo("2", "second");
    EXPECT_EQ(RPCRequestHelper::State().userID, 2);
    EXPECT_EQ(RPCRequestHelper::State().userToken, "second");
    accounts.Logout();
    // After the logout there is no stored account to return to: the token stays empty and the last
    // status is LoggedOut.
    accounts.LoginAccount();
    EXPECT_EQ(RPCRequestHelper::State().userToken, "");
    EXPECT_THAT(seen, ElementsAre(LoginStatus::LoggedIn, LoginStatus::LoggedOut, LoginStatus::LoggedIn,
                                  LoginStatus::LoggedOut));
}

TEST_F(AccountTest, ATokenLeftInThePreferencesMovesToAPrivateFile) {
    Shared<Preferences>().SetString("account_id", "5");
    Shared<Preferences>().SetString("account_token", "secret");
    accounts.LoginAccount();
    Frames();
    EXPECT_EQ(accounts.AccountToken(), "secret");
    // Moving the token means it must also vanish from the old file, not merely be copied.
    EXPECT_THAT(*ReadFile(home / "preferences.json"), testing::Not(HasSubstr("secret")));
    using std::filesystem::perms;
    // Exact equality: the owner may read and write, and group and others have no rights.
    EXPECT_EQ(std::filesystem::status(home / "credentials/account_token").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(AccountTest, ASocialSignInBindsOnceAndThenOnlyRenewsItsToken) {
    server.Answer(
        "/user_bind",
        {R"({"suc":1,"response":{"reward":{"coin":5}},"data":[{"key":"user_bind","hash":"h","data":{"facebook":1}}]})"});
    int64_t coins = 0;
    accounts.onBindRewarded.Add({Forever(), [&](const Reward& reward) { coins += reward.coin; }});
    Shared<Preferences>().SetString("fb_request_list", R"(["7","8"])");
    accounts.SetAccountInfo("1", "token");
    // Three sign-ins yield two requests, one bind and one token renewal. Settling after each lets
    // an answer arrive before the next sign-in starts.
    for (const bool relogin : {false, false, true}) {
        accounts.InitSocial(relogin);
        Settle();
    }

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_THAT(requests[0].body, HasSubstr(R"("request_id_list":["7","8"])"));
    EXPECT_EQ(requests[1].path, "/user_update_social_network_token");
    // The pending ids were sent with the bind and are cleared afterwards, so they are not sent
    // again.
    EXPECT_FALSE(Shared<Preferences>().HasKey("fb_request_list"));
    // The reward of 5 is announced once; a second announcement would make it 10.
    EXPECT_EQ(coins, 5);
}

TEST_F(AccountTest, AnEmptySignInResultFails) {
    struct Silent : LocalSocialNetwork {
        using LocalSocialNetwork::LocalSocialNetwork;
        void LogInWithReadPermissions(const std::vector<std::string>&, Completion onComplete) override {
            // Answers at once, inside the call, with a result that has no field filled in.
            onComplete({});
        }
    };
    auto& services = Shared<PlatformServices>();
    // Replaced before InitSocial, so that the sign-in runs against this network.
    services.social = std::make_unique<Silent>(services.credentials, "");
    accounts.InitSocial(false);
    Frames(3);
    EXPECT_EQ(accounts.GetSocialService()->Status(), LoginStatus::LoginFailed);
}

}  // namespace
}  // namespace glintrove
