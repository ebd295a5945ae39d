/*
 * Checks the stored records at two levels: the storage manager, which decides when to ask the
 * server and whom to tell, and the database, whose file is copied from a shipped one. StorageTest
 * uses no server: a recording helper notes the refreshes asked for, and the test plays the other
 * side through Receive or the kept callback. Listeners write event, key and hash to heard, so a
 * comparison with that list also checks the order. DatabaseTest works on files under home and
 * looks at what a new start makes of them.
 */
#include <gmock/gmock.h>

#include "data/player/status.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "server/rpc/rpc_manager.h"
#include "server/storage/database_manager.h"
#include "server/storage/storage_manager.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers nothing by itself. It keeps the callback of the latest request alone, so a test that
// wants to answer has to do so before the next refresh.
struct RecordingHelper : IRPCRequestHelper {
    void RefreshData(const std::string& key, const std::string& hash, RPCCallback callback) override {
        asked.push_back(key + "@" + hash);
        reply = std::move(callback);
    }

    std::vector<std::string> asked;
    RPCCallback reply;
};

class StorageTest : public EngineTest {
protected:
    StorageTest() {
        Time::SetUnixClock([this] { return now; });
        // The manager's smart pointer takes ownership, so server stays usable as long as the
        // manager keeps this helper, and the fixture must not delete it.
        RPCManager::GetInstance()->requestHelper.reset(server);
        store.localOnly = false;
    }

    // The data goes in without quotes, so it has to be JSON text itself.
    void Receive(const std::string& key, const std::string& hash, const std::string& data = "{}") {
        store.HandleDataResponse(RPCResponseType::DataResponse,
                                 fmt::format(R"({{"key":"{}","hash":"{}","data":{}}})", key, hash, data));
    }

    DataListener Listener() {
        return {Forever(), [this](const std::string& key, DataUpdateEvent event, const StoredRecord& record) {
                    // Indexed by the event's value, so the order has to follow DataUpdateEvent.
                    // With no record, nothing is printed after the "@".
                    constexpr const char* NAMES[] = {"updating", "updated", "error", "same"};
                    heard.push_back(
                        fmt::format("{} {}@{}", NAMES[static_cast<int>(event)], key, record ? record->hash : ""));
                }};
    }

    double now = 1000;
    RecordingHelper* server = new RecordingHelper;
    StorageManager& store = *StorageManager::GetInstance();
    std::vector<std::string> heard;
};

TEST_F(StorageTest, TheFreshnessRuleDecidesWhetherTheServerIsAsked) {
    using enum DataActuality;
    // Stored at time 1000; a case's age is added to that, so age 61 means a clock of 1061.
    Receive("held", "h");
    // The outcome is the first event heard, or empty if there was none. Under OneMinute a record
    // aged 60 seconds still counts as fresh and one aged 61 does not. The last two rows show
    // localOnly overruling the Server rule.
    const struct {
        const char* key;
        DataActuality rule;
        int age;
        bool isLocalOnly;
        std::string outcome;
    } cases[] = {
        {"held", LocalOnly, 0, false, "same held@h"},
        {"none", LocalOnly, 0, false, ""},
        {"held", Local, 9999, false, "same held@h"},
        {"none", Local, 0, false, "updating none@"},
        {"held", Server, 0, false, "updating held@h"},
        {"held", OneMinute, 60, false, "same held@h"},
        {"held", OneMinute, 61, false, "updating held@h"},
        {"held", Server, 0, true, "same held@h"},
        {"none", Server, 0, true, ""},
    };
    for (const auto& test : cases) {
        heard.clear();
        server->asked.clear();
        now = 1000 + test.age;
        store.localOnly = test.isLocalOnly;
        store.GetData(test.key, test.rule, Listener());
        EXPECT_EQ(heard.empty() ? "" : heard[0], test.outcome);
        // A refresh must be asked for when, and only when, the outcome is "updating". The request
        // carries the hash held so far, or an empty one, in the same form as the event, so one
        // string checks both.
        EXPECT_EQ(server->asked.empty() ? "" : "updating " + server->asked[0],
                  test.outcome.starts_with("updating") ? test.outcome : "");
    }
}

TEST_F(StorageTest, AFailedRefreshIsReportedAndAConfirmedOneRestamps) {
    Receive("k", "h");
    store.GetData("k", DataActuality::Server, Listener());
    server->reply(RPCResponse::NoAnswer());
    now = 2000;
    store.PauseNotifications();
    // An item with the known hash and no data confirms the record. It is heard as "same" in spite
    // of the pause, and the record's time moves from 1000 to 2000.
    store.HandleDataResponse(RPCResponseType::DataResponse, R"({"key":"k","hash":"h"})");
    EXPECT_THAT(heard, ElementsAre("updating k@h", "error k@h", "same k@h"));
    // Without the cache the record has to be read from the database, which shows that the new time
    // was saved too.
    store.ClearCache();
    EXPECT_EQ(store.GetData("k")->lastUpdateTs, "2000");
}

TEST_F(StorageTest, MalformedAndPrivateItemsAreIgnored) {
    // The fifth item would confirm a record already held with that hash, but "k" is not held, so
    // there is nothing to confirm. The last one is well formed and refused for the underscore that
    // starts its key.
    for (const char* item : {"", "[]", R"({"key":"k","data":{}})", R"({"key":"k","hash":"h","data":[]})",
                             R"({"key":"k","hash":"h"})", R"({"key":"_k","hash":"h","data":{}})"}) {
        store.HandleDataResponse(RPCResponseType::DataResponse, item);
    }
    EXPECT_FALSE(store.GetData("k") || store.GetData("_k"));
}

TEST_F(StorageTest, HeldUpdatesArriveOncePerKeyEvenWhenAListenerPausesAgain) {
    Receive("a", "0");
    for (const char* key : {"a", "b"}) store.ListenDataWithNotificationHandler(key, Listener());
    // Added after the logging listener, so "a" is logged before this one pauses the store again.
    store.ListenDataWithNotificationHandler("a", {Forever(), [this] { store.PauseNotifications(); }});
    store.PauseNotifications();
    Receive("a", "1");
    Receive("b", "1");
    Receive("a", "2");
    EXPECT_THAT(heard, IsEmpty());
    // During a pause GetData already gives the newest record, while GetAnnouncedData stays with
    // the one from before the pause.
    EXPECT_EQ(store.GetData("a")->hash, "2");
    EXPECT_EQ(store.GetAnnouncedData("a")->hash, "0");

    store.ResumeNotifications();
    // "a" changed twice but is told once, with its latest hash. The new pause then holds "b" back
    // until the next resume.
    EXPECT_THAT(heard, ElementsAre("updated a@2"));
    store.ResumeNotifications();
    EXPECT_THAT(heard, ElementsAre("updated a@2", "updated b@1"));
}

TEST_F(StorageTest, ClearingDropsListenersAndThePauseButKeepsRecords) {
    Receive("a", "1");
    store.ListenDataWithNotificationHandler("b", Listener());
    store.PauseNotifications();
    store.Clear();
    store.ListenDataWithNotificationHandler("b", Listener());
    Receive("b", "2");
    // One entry proves both halves: a listener that survived Clear would have doubled it, and a
    // pause that survived would have held it back.
    EXPECT_THAT(heard, ElementsAre("updated b@2"));
    EXPECT_EQ(store.GetData("a")->hash, "1");
}

TEST_F(StorageTest, AModelIsSharedOutlivesItsRecordAndIsNullWhenMalformed) {
    Receive("status", "1", R"({"level":3})");
    const auto old = Stored<Status>("status");
    // Pointers are compared here, so both calls must give the same model and not two equal ones.
    EXPECT_EQ(old, Stored<Status>("status"));
    Receive("status", "2", R"({"level":"high"})");
    // The malformed record still replaces the good one, so the answer is null and not the earlier
    // model, which lives on through the pointer in old.
    EXPECT_EQ(Stored<Status>("status"), nullptr);
    EXPECT_EQ(old->level, 3);
}

class DatabaseTest : public EngineTest {
protected:
    DatabaseTest() {
        DatabaseManager maker;
        // No file exists at the first path, so there is nothing to copy. Init must still give a
        // usable database at shipped, and leave DBVersion unset.
        maker.Init(home / "missing.db", shipped);
        maker.InsertOrUpdateFromDB({"k", "", "shipped", "{}", "0"});
    }

    /// Starts up, and leaves a record of its own behind.
    std::string HashAfterStart() {
        DatabaseManager database;
        database.Init(shipped, copy);
        const StoredRecord record = database.GetDataFromDB("k");
        // Marks the copy, so that the next start reads "own" if the copy was kept and "shipped" if
        // it was replaced.
        database.InsertOrUpdateFromDB({"k", "", "own", "{}", "0"});
        return record ? record->hash : "nothing";
    }

    std::filesystem::path shipped = home / "shipped.db";
    std::filesystem::path copy = home / "copy.db";
};

TEST_F(DatabaseTest, TheCopyIsReplacedOnlyWhenItsVersionIsOutOfRange) {
    EXPECT_FALSE(Shared<Preferences>().HasKey("DBVersion")) << "nothing was copied yet";
    EXPECT_EQ(HashAfterStart(), "shipped");
    EXPECT_EQ(HashAfterStart(), "own");
    // Measured against 1.1.0, the first has a part too few, the second one too many, the third
    // another number, and the last is no version at all.
    for (const char* version : {"1.1", "1.1.0.0", "1.10.0", "nonsense"}) {
        Shared<Preferences>().SetString("DBVersion", version);
        EXPECT_EQ(HashAfterStart(), "shipped") << version;
        EXPECT_EQ(Shared<Preferences>().GetString("DBVersion"), "1.1.0");
    }
}

TEST_F(DatabaseTest, ADamagedCopyIsReplaced) {
    HashAfterStart();
    const std::string whole = *ReadFile(copy);
    // The three are an empty file, 5000 bytes that are no database, and half of a good one. The
    // half still begins correctly, so looking at the start of the file would not reveal the
    // damage.
    for (const std::string& damaged : {std::string(), std::string(5000, 'x'), whole.substr(0, whole.size() / 2)}) {
        WriteFile(copy, damaged);
        EXPECT_EQ(HashAfterStart(), "shipped") << damaged.size();
    }
}

}  // namespace
}  // namespace glintrove
