/*
 * Takes purchases from the price sheet through the local store to the server's verdict, and counts
 * sheets, receipts and verified purchases on the way. Settle follows each step that starts work,
 * so the counts are read only after it.
 */
#include "app/store/payment_manager.h"

#include <gmock/gmock.h>

#include "platform/services/local_store.h"
#include "support/server_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

class PaymentTest : public ServerTest {
protected:
    PaymentTest() {
        StoreRecord("iap_product", R"({"items":[{"key":"gems","store":"googleplay","store_product_id":"g.gems"}]})");
        const auto sheet = [this](const std::string&, const auto& answer) {
            ++sheets;
            answer(price);
        };
        Provide<PurchaseClient>(std::make_shared<LocalStore>(CredentialStore(home / "store"), "key", sheet));
        // Begin adds one and finish takes one away, so the zero that Buy expects means that both
        // fired equally often, also for a cancelled purchase.
        payments.onPurchaseBegin.Add({Forever(), [this] { ++blocks; }});
        payments.onPurchaseFinished.Add({Forever(), [this] { --blocks; }});
        Connect();
    }

    void Connect() {
        payments.Initialize({"g.gems"});
        Settle();
    }

    void Buy() {
        payments.Purchase("g.gems", {Forever(), [this] { ++verified; }});
        Settle();
        EXPECT_EQ(blocks, 0);
    }

    std::vector<std::string> SentReceipts() const {
        std::vector<std::string> receipts;
        for (const auto& request : server.Requests()) {
            if (request.path == "/iap_verify") receipts.push_back(nlohmann::json::parse(request.body)["receipt"]);
        }
        return receipts;
    }

    PaymentManager& payments = *PaymentManager::GetInstance();
    // A test cancels by emptying this: the sheet then answers without a price.
    std::optional<std::string> price = "$1";
    int sheets = 0, blocks = 0, verified = 0;
};

TEST_F(PaymentTest, ACancelledPurchaseLeavesNothingBehindForTheNext) {
    server.Answer("/iap_verify", {R"({"suc":1})"});
    price.reset();
    Buy();
    price = "$1";
    Buy();
    Connect();
    EXPECT_EQ(SentReceipts().size(), 1);
    EXPECT_EQ(verified, 1);
}

TEST_F(PaymentTest, AReceiptComesAgainUntilTheServerHasJudgedIt) {
    Buy();
    server.Answer("/iap_verify", {R"({"suc":0,"error":{"code":100003}})"});
    Buy();
    server.Answer("/iap_verify", {R"({"suc":0,"error":{"code":300005}})"});
    Connect();
    Connect();

    const auto receipts = SentReceipts();
    // Both calls to Buy and the first Connect send the same receipt. Code 100003 leaves it
    // waiting, while 300005 settles it, so the last Connect sends nothing. The second Buy resends
    // without opening another sheet.
    EXPECT_THAT(receipts, testing::AllOf(testing::SizeIs(3), testing::Each(receipts.at(0))));
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(verified, 0);
}

}  // namespace
}  // namespace glintrove
