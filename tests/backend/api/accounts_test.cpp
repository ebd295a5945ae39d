/*
 * Exercises the account calls of the backend through its API: signing, limits on request size,
 * batched writes, access to records, names, transfer codes, social accounts and the tutorial. Most
 * tests register players, send calls as them and read the result back, either as a record that the
 * API serves or as the account in the database. Tests of expiry or of waiting move the fixture's
 * clock by hand. Those of failing writes plant SQLite triggers through a second connection to the
 * same database file, so the backend meets the error in the middle of its own work.
 */
#include <future>

#include "backend/api/api_fixture.h"
#include "backend/api/call_lanes.h"
#include "platform/drawn_characters.h"
#include "platform/files.h"
#include "platform/sqlite.h"
#include "platform/utf8.h"
#include "support/expected_errors.h"
#include "support/seen_names.h"

using namespace std::chrono_literals;

namespace glintrove::backend {
namespace {

using AccountsTest = ApiTest;

TEST_F(AccountsTest, RefusesMalformedAndUnsignedRequestsInAnEnvelope) {
    const std::string good = R"({"data":{"setting":""},"client_ts":5})";
    const auto sign = [&](const std::string& body) { return signing.Sign(body, 5); };
    // Nested 100,000 lists deep, which a parser that calls itself for each level could not
    // survive. It is signed, so that the refusal is for its shape and not for its signature.
    const std::string deep = R"({"client_ts":5,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string mistyped = R"({"data":["setting"],"client_ts":5})";
    // Rows with an empty signature that still expect BAD_REQUEST show that a body's form is judged
    // before its signature. The row with one added space shows that the signature covers the exact
    // bytes and not the JSON they spell.
    const std::vector<std::tuple<std::string, std::string, std::string, Reason>> cases = {
        {"data_get", good, "", BAD_SIGNATURE},
        {"data_get", good + " ", sign(good), BAD_SIGNATURE},
        {"drop_tables", good, sign(good), BAD_REQUEST},
        {"data_get", "", "", BAD_REQUEST},
        {"data_get", "[1]", "", BAD_REQUEST},
        {"data_get", R"({"client_ts":-9223372036854775808})", "", BAD_REQUEST},
        {"data_get", deep, sign(deep), BAD_REQUEST},
        {"data_get", mistyped, sign(mistyped), BAD_REQUEST},
    };
    const Json accepted = Json::parse(api.Handle("data_get", good, sign(good)));
    ASSERT_EQ(accepted["suc"], 1);
    EXPECT_FALSE(accepted.contains("error") || accepted.contains("extra") || accepted.contains("response"));
    EXPECT_NE(accepted["ver"]["data"], 0);
    for (const auto& [method, body, signature, reason] : cases) {
        Json reply = Json::parse(api.Handle(method, body, signature));
        EXPECT_EQ(reply["error"]["code"], reason.code) << body.substr(0, 60);
        // Refusals carry the same versions as an accepted call, so a client can read them from any
        // of these replies.
        EXPECT_EQ(reply["ver"], accepted["ver"]);
    }
}

TEST_F(AccountsTest, RefusesBodiesOfMoreValuesThanAnyRequestHolds) {
    // Builds a valid request around a padding list of the given length. The padding sits outside
    // "data", so only its size can decide the outcome.
    const auto body = [](size_t count, const std::string& element) {
        std::string list = element;
        for (size_t index = 1; index < count; ++index) list += "," + element;
        return R"({"client_ts":5,"pad":[)" + list + R"(],"data":{"setting":""}})";
    };
    // The same for an object: the keys are the numbers from 0 up, all different, because a
    // repeated key would overwrite its value and leave the object smaller than asked for.
    const auto wide = [](size_t count) {
        Json object = Json::object();
        for (size_t index = 0; index < count; ++index) object[std::to_string(index)] = 0;
        return R"({"client_ts":5,"data":{"setting":""},"pad":)" + object.dump() + "}";
    };
    std::string eightThousand = "[0";
    for (int index = 1; index < 8000; ++index) eightThousand += ",0";
    eightThousand += "]";
    // The log of events that a long match reports, as many as the largest body holds.
    Json event = {{"user_id", 1001}, {"round", 1},     {"round_time", 1.5}, {"type", "solve"},
                  {"score", 100},    {"skill_id", ""}, {"power_up_id", ""}, {"power_up_hit", -1}};
    const std::string events = Json(std::vector<Json>(4300, event)).dump();
    // Each list or object holds 8,192 values at most, and a whole request 65,536.
    const std::vector<std::pair<std::string, bool>> cases = {
        {body(8192, "0"), true},        {body(8193, "0"), false},        {wide(8192), true},      {wide(8193), false},
        {body(7, eightThousand), true}, {body(9, eightThousand), false}, {body(1, events), true},
    };
    for (const auto& [text, isAccepted] : cases) {
        const Json reply = Json::parse(api.Handle("data_get", text, signing.Sign(text, 5)));
        // The reply holds a number, and a JSON number never equals a JSON boolean, so the flag is
        // turned into 0 or 1 first.
        EXPECT_EQ(reply["suc"], int{isAccepted}) << text.substr(0, 80) << " of " << text.size();
    }
}

TEST_F(AccountsTest, WritesStoredTogetherSucceedOrFailEachOnItsOwn) {
    const Credentials ann = Register(), bob = Register(), cat = Register();
    // A registration stores its account and then fails, on storing the token that signs it in.
    SqliteDatabase(folder / "backend.db")
        .Execute("CREATE TRIGGER no_tokens BEFORE INSERT ON tokens BEGIN SELECT RAISE(ABORT, 'no room'); END");
    const int64_t unborn = database.NewAccountId();
    const ExpectedError failure("The call user_register failed: no room");
    // Checking comes before the batch is opened and does not look up what a call names: the
    // unknown trade gets through here and is refused with NOT_FOUND only when it is written.
    const CheckedCall calls[] = {Checked(ann, "user_update_name", {{"name", "Anna"}}),
                                 Checked(bob, "trade", {{"trade_product_key", "no such trade"}}),
                                 Checked({}, "user_register", {{"name", "Dan"}, {"language", "en"}}),
                                 Checked(cat, "user_update_name", {{"name", "Cath"}})};
    EXPECT_EQ(calls[0].accountId, ann.userId);
    ASSERT_TRUE(api.BeginWrites());
    std::vector<Json> replies;
    for (const CheckedCall& call : calls) replies.push_back(Json::parse(api.Write(call).Joined()));
    // Nothing is stored, and so nothing may be answered, before the batch is.
    EXPECT_EQ(database.OpenReader()->LoadAccount(ann.userId)->name, "Ann");
    ASSERT_TRUE(api.CommitWrites());
    // The refused trade and the failed registration stand between the two renames, so the last
    // success shows that neither of them ended the shared transaction. The trigger's ABORT undoes
    // only the statement that set it off.
    EXPECT_EQ(replies[0]["suc"], 1);
    EXPECT_EQ(replies[1]["error"]["msg"], NOT_FOUND.textKey);
    EXPECT_EQ(replies[2]["error"]["code"], SERVER_FAULT.code);
    EXPECT_EQ(replies[3]["suc"], 1);
    EXPECT_EQ(Stored(ann).name, "Anna");
    EXPECT_EQ(Stored(cat).name, "Cath");
    EXPECT_FALSE(database.LoadAccount(unborn).has_value());

    // A part that fails is undone alone, also of what it had stored.
    {
        Database::Transaction transaction(database, Database::Transaction::Mode::Write);
        for (const auto& [who, name, isKept] : {std::tuple(ann, "Ann", true), std::tuple(cat, "Cat", false)}) {
            Account account = Stored(who);
            account.name = name;
            // Opened inside the transaction and closed at the end of each turn. A savepoint that
            // was not kept takes its changes back there, so Cat's save is gone before the commit,
            // and the name Cath from the batch above remains.
            Database::Savepoint part(database);
            database.SaveAccount(account);
            if (isKept) part.Keep();
        }
        transaction.Commit();
    }
    EXPECT_EQ(Stored(ann).name, "Ann");
    EXPECT_EQ(Stored(cat).name, "Cath");
}

TEST_F(AccountsTest, ABatchWhoseTransactionTheStoreEndsStopsThereAndAnswersEachCallAsWhatBecameOfIt) {
    const Credentials ann = Register(), bob = Register(), cat = Register(), dan = Register();
    // Naming anyone Bobby makes SQLite end the transaction by itself, undoing all of it, as a full disk does.
    SqliteDatabase(folder / "backend.db")
        .Execute(
            "CREATE TRIGGER full_disk BEFORE UPDATE ON accounts WHEN instr(NEW.state, 'Bobby') > 0 "
            "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END");
    // The flag tells whether the name is stored in the end. Anna's own write succeeds, but it
    // shares a transaction with Bobby's and is lost with it. Cath and Dana come after the rollback
    // and have to be stored all the same.
    const std::tuple<Credentials, std::string, bool> renames[] = {
        {ann, "Anna", false}, {bob, "Bobby", false}, {cat, "Cath", true}, {dan, "Dana", true}};
    const ExpectedError failure("The call user_update_name failed: database or disk is full");
    const ExpectedError undone("Cannot store a batch of calls");
    // Guards the outcomes, which the lanes fill in while this thread polls them. The replies need
    // no lock here, as they are read only after the block that owns the lanes has closed.
    std::mutex mutex;
    std::map<int64_t, CallLanes::Outcome> outcomes;
    std::map<int64_t, Json> replies;
    // These and the maps above are declared outside the block of the lanes because the posted
    // functions refer to them; they must outlive the lanes.
    std::promise<void> held, release;
    {
        CallLanes lanes{
            1,
            {[&] { return api.BeginWrites(); }, [&] { return api.WritesHold(); }, [&] { return api.CommitWrites(); }}};
        // The renames wait behind a write that holds the lane, and so go into one batch, in this order.
        lanes.PostWrite({1, 1}, {[&, go = release.get_future().share()] {
                                     held.set_value();
                                     go.wait();
                                 },
                                 [](CallLanes::Outcome) {}});
        // Waits until the first write is running. Were the renames posted sooner, they could be
        // taken up along with it, and their batch would not be the one meant here.
        held.get_future().wait();
        for (const auto& [who, name, isStored] : renames) {
            lanes.PostWrite({1, who.userId},
                            {[&, call = Checked(who, "user_update_name", {{"name", name}}), id = who.userId] {
                                 replies[id] = Json::parse(api.Write(call).Joined());
                             },
                             [&, id = who.userId](CallLanes::Outcome outcome) {
                                 const std::lock_guard lock(mutex);
                                 outcomes[id] = outcome;
                             }});
        }
        release.set_value();
        // Gives up after 60 seconds, so that a lost outcome fails the assertion below instead of
        // hanging the test.
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            // The lock lasts for this statement only. Holding it through the sleep as well would
            // keep the lanes from reporting.
            if (const std::lock_guard lock(mutex); outcomes.size() == std::size(renames)) break;
            std::this_thread::sleep_for(1ms);
        }
    }
    ASSERT_EQ(outcomes.size(), std::size(renames));
    for (const auto& [who, name, isStored] : renames) {
        EXPECT_EQ(Stored(who).name, isStored ? name : "Ann") << name;
        // Undone is expected for Anna too, whose write had no error of its own. Her reply is left
        // unchecked, since it was made before the transaction was lost; the outcome is what tells
        // that it no longer holds.
        EXPECT_EQ(outcomes[who.userId], isStored ? CallLanes::Outcome::Done : CallLanes::Outcome::Undone) << name;
        if (isStored) {
            EXPECT_EQ(replies[who.userId]["suc"], 1) << name;
        }
    }
    EXPECT_EQ(replies[bob.userId]["error"]["code"], SERVER_FAULT.code);
}

TEST_F(AccountsTest, ServesAPlayersRecordsOnlyToThatPlayer) {
    const Credentials ann = Register(), bob = Veteran();
    EXPECT_EQ(Record({}, "initial")["api_url"], "https://api");
    EXPECT_FALSE(Record({}, "text/zh-TW")["items"].empty());
    ExpectRefusal(SIGN_IN_REQUIRED, {}, "data_get", {{"data", {{"status", ""}}}});
    // Ann's token is genuine, but it is sent with Bob's id: a token counts only for the player it
    // was given to.
    ExpectRefusal(BAD_CREDENTIALS, {bob.userId, ann.token}, "data_get", {{"data", {{"status", ""}}}});
    ExpectRefusal(BAD_CREDENTIALS, {bob.userId, ann.token}, "trade", {{"trade_product_key", "coins_1"}});

    const Json profile = Record(ann, fmt::format("user/{}", bob.userId));
    // Another player's profile shows how far they have come but not their coins, and an id that
    // nobody has gives an empty object instead of an error.
    EXPECT_EQ(profile["max_stage_level_1"], "stage_12_level_1");
    EXPECT_FALSE(profile.contains("coin"));
    EXPECT_EQ(Record(ann, "user/77"), Json::object());
}

TEST_F(AccountsTest, SendsARecordAgainOnlyWhenItsContentChanged) {
    const Credentials ann = Register();
    const Json hash = Succeed(ann, "data_get", {{"data", {{"status", ""}}}})["data"][0]["hash"];
    // Time moves on while the status stays the same, so the hash must not depend on the clock. The
    // reply then repeats key and hash and leaves the data out.
    now += 100;
    EXPECT_EQ(Succeed(ann, "data_get", {{"data", {{"status", hash}}}})["data"][0],
              (Json{{"key", "status"}, {"hash", hash}}));

    std::vector<std::string> keys;
    // The reply is named in the loop's own header to keep it alive. Walking through ["data"] of an
    // unnamed reply would refer into an object that is already destroyed.
    for (const Json reply = Succeed(ann, "trade", {{"trade_product_key", "daily_gift"}});
         const Json& item : reply["data"])
        keys.push_back(item["key"]);
    EXPECT_THAT(keys, testing::ElementsAre("trade_product", fmt::format("user/{}", ann.userId), "status"));
    // The trade changed the status, so the hash from before it no longer matches and the data is
    // sent in full.
    EXPECT_TRUE(Succeed(ann, "data_get", {{"data", {{"status", hash}}}})["data"][0].contains("data"));
}

TEST_F(AccountsTest, ChecksNamesByCharactersAndWhatAPlayerEquips) {
    const Credentials ann = Register();
    // Direction marks and overrides would turn round what is shown after the name.
    const std::vector<std::pair<std::string, Reason>> refused = {
        {"", NAME_SHOWS_NOTHING},
        {"   ", NAME_SHOWS_NOTHING},
        {"Thirteen long", NAME_TOO_LONG},
        {"a\nb", NAME_HIDES_CHARACTER},
        {"<b>Ann", NAME_ANGLE_BRACKETS},
        {"Ann\u202Egnp.exe", NAME_HIDES_CHARACTER},
        {"\u2067Ann", NAME_HIDES_CHARACTER},
        {"Ann\u200F", NAME_HIDES_CHARACTER},
        {"An\x7Fn", NAME_HIDES_CHARACTER},
        {"An\u0085n", NAME_HIDES_CHARACTER},
    };
    for (const auto& [name, reason] : refused) ExpectRefusal(reason, ann, "user_update_name", {{"name", name}});
    // Twelve characters in 36 bytes of UTF-8 are taken, while the thirteen letters above are
    // refused, so the limit is not counted in bytes. The Hebrew name below passes as well:
    // right-to-left letters are welcome, only the marks that force a direction are not.
    Succeed(ann, "user_update_name", {{"name", "一二三四五六七八九十百千"}});
    Succeed(ann, "user_update_name", {{"name", "שרה"}});
    ExpectRefusal(NOT_OWNED, ann, "user_update_character", {{"character_id", "bubbin"}});
    ExpectRefusal(NOT_OWNED, ann, "user_update_skill_list", {{"skill_id_list", {"Lock"}}});
    ExpectRefusal(NOT_FOUND, ann, "user_update_language", {{"language", "../en"}});
    Succeed(ann, "user_update_skill_list", {{"skill_id_list", {"Guard"}}});
    EXPECT_EQ(Record(ann, "status")["skill_id_list"], Json({"Guard"}));
}

TEST_F(AccountsTest, RefusesANameWithNothingToSeeOrWithCharactersThatAreNeverDrawn) {
    const Credentials ann = Register();
    // Several of these show nothing at all, yet the reason is the hidden character: that finding
    // goes before NAME_SHOWS_NOTHING, which is left for names made of spaces and of marks without
    // a letter.
    for (const char* name : {"\u200B", "\u3164", "Ann\u2028", "\uFEFFAnn", "An\u00ADn", "Ann\U000E0041", "Ann\u2060",
                             "\u115F", "Ann\uFE0F", "\U0001D173Ann"})
        ExpectRefusal(NAME_HIDES_CHARACTER, ann, "user_update_name", {{"name", name}});
    for (const char* name : {"\u0301\u0308", " \u0301 ", "\u3000"})
        ExpectRefusal(NAME_SHOWS_NOTHING, ann, "user_update_name", {{"name", name}});
    for (const char* name : {"Zoë", "é/😀", "😀", "李小龍", "Ann Lee", "e\u0301"})
        Succeed(ann, "user_update_name", {{"name", name}});
}

// Names as players type them: what an emoji keyboard sends, scripts whose spelling needs a joiner or stacks marks, and
// names that show nothing, hide something or pile marks on a letter. The limit counts what a player sees as a
// character.
TEST_F(AccountsTest, TakesANameThatShowsSomethingAndCountsItsCharactersAsAPlayerDoes) {
    const auto times = [](std::string_view piece, int count) { return Repeated(piece, count); };
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    // A black flag, five tag letters and a closing tag. Tag characters are refused elsewhere as
    // hidden and pass only within a whole sequence like this one; a row below cuts it short and is
    // refused.
    const std::string scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    // Five syllables in thirteen jamo, as some keyboards send them.
    const std::string jamo = "\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165\u110B\u1175\u1105\u1173\u11B7";
    struct Row {
        std::string name;
        size_t characters;
        // Null means that the name is accepted. The number of characters is checked either way.
        const Reason* refusal = nullptr;
    };
    // Joiners and variation selectors pass only where they do something: U+FE0F is fine after the
    // heart but refused after "Ann" or when doubled. Seven flags are fourteen code points and
    // still seven characters, below the limit. In the last row twelve letters carry forty marks
    // each; it is too long although it counts only twelve characters, so characters are not the
    // only measure of length.
    std::vector<Row> rows = {
        // Everyday names.
        {"\u2764\uFE0F", 1},
        {"Ann\u2764\uFE0F", 4},
        {"\u263A\uFE0F", 1},
        {"\u270C\uFE0F", 1},
        {"1\uFE0F\u20E3", 1},
        {"\U0001F469\u200D\U0001F4BB", 1},
        {"\U0001F3F3\uFE0F\u200D\U0001F308", 1},
        {family, 1},
        {"\U0001F469\U0001F3FD\u200D\U0001F4BB", 1},
        {scotland, 1},
        {"\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", 6},
        {"\u0DC1\u0DCA\u200D\u0DBB\u0DD3", 2},
        {"\u845B\U000E0100\u98FE", 2},
        {"Zo\u00EB", 3},
        {"\u674E\u5C0F\u9F8D", 3},
        {"Ren\u00E9e", 5},
        {"Rene\u0301e", 5},
        {"Z\u0336a\u0336l\u0336g\u0336o\u0336", 5},
        // Nothing to see.
        {times("\u0E31", 6), 1, &NAME_SHOWS_NOTHING},
        {times("\u064B", 6), 1, &NAME_SHOWS_NOTHING},
        {"\u0901\u0902\u0903", 1, &NAME_SHOWS_NOTHING},
        {times("\u3099", 4), 1, &NAME_SHOWS_NOTHING},
        {times("\u2800", 3), 3, &NAME_SHOWS_NOTHING},
        {"\u3164\u3164", 2, &NAME_HIDES_CHARACTER},
        {"\u115F", 1, &NAME_HIDES_CHARACTER},
        {"\uFFF9", 1, &NAME_HIDES_CHARACTER},
        {"\uE000\uE001", 2, &NAME_HIDES_CHARACTER},
        {"\u0378", 1, &NAME_HIDES_CHARACTER},
        {"\uFFFF", 1, &NAME_HIDES_CHARACTER},
        {"\u200D", 1, &NAME_HIDES_CHARACTER},
        {"\uFE0F", 1, &NAME_HIDES_CHARACTER},
        {"\U000E0100", 1, &NAME_HIDES_CHARACTER},
        {"\uFFFC", 1, &NAME_SHOWS_NOTHING},
        {"\uFFFC\uFFFC", 2, &NAME_SHOWS_NOTHING},
        // Something hidden.
        {"Ann\uFFFB", 4, &NAME_HIDES_CHARACTER},
        {"Ann\U000F0041", 4, &NAME_HIDES_CHARACTER},
        {"Ann\uFDD0", 4, &NAME_HIDES_CHARACTER},
        {"\u200DAnn", 4, &NAME_HIDES_CHARACTER},
        {"\uFE0FAnn", 4, &NAME_HIDES_CHARACTER},
        {"Ann\uFE0F", 3, &NAME_HIDES_CHARACTER},
        {"An\u200Dn", 3, &NAME_HIDES_CHARACTER},
        {"\u2764\uFE0F\uFE0F", 1, &NAME_HIDES_CHARACTER},
        {"\U0001F469\u200D\u200D\U0001F4BB", 2, &NAME_HIDES_CHARACTER},
        {"\u0639\u0644\u06CC\u200C\u200C\u0631", 4, &NAME_HIDES_CHARACTER},
        {"\u0639\u0644\u06CC\u200C", 3, &NAME_HIDES_CHARACTER},
        {"\U0001F3F4\U000E0067\U000E0062", 1, &NAME_HIDES_CHARACTER},
        {"Ann\U000E0067\U000E007F", 3, &NAME_HIDES_CHARACTER},
        // Nothing that the game's faces draw.
        {"Ann\uFFFC", 4, &NAME_HIDES_CHARACTER},
        {"Ann\U0001D159", 4, &NAME_HIDES_CHARACTER},
        {"\U0001D159", 1, &NAME_HIDES_CHARACTER},
        {"\u16A0\u16A2", 2, &NAME_HIDES_CHARACTER},
        // The limit.
        {times("\U0001F1EF\U0001F1F5", 7), 7},
        {times("\U0001F1EF\U0001F1F5", 13), 13, &NAME_TOO_LONG},
        {times("\U0001F44D\U0001F3FD", 7), 7},
        {times("\U0001F44D\U0001F3FD", 13), 13, &NAME_TOO_LONG},
        {jamo, 5},
        {times("a" + times("\u0336", 40), 12), 12, &NAME_TOO_LONG},
    };
    for (const SeenName& seen : SeenNames()) {
        // Indexed by the verdict of a seen name: 0 is accepted, 1 too long, 2 too many marks, 3
        // too wide. The order must follow the numbering of those verdicts.
        const Reason* refusals[] = {nullptr, &NAME_TOO_LONG, &NAME_TOO_MANY_MARKS, &NAME_TOO_WIDE};
        rows.push_back({seen.name, seen.characters, refusals[seen.verdict]});
    }
    const Credentials ann = Register();
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& [name, characters, refusal] = rows[row];
        SCOPED_TRACE(fmt::format("row {}: {}", row, name));
        EXPECT_EQ(DrawnCharacters::Shipped().Count(name), characters);
        // Registering and renaming are both tried for each row, because both must hold to the same
        // rules. Send is used here since either outcome may be the right one.
        Json registered = Send({}, "user_register", {{"name", name}, {"language", "en"}});
        if (refusal) {
            EXPECT_EQ(registered["error"]["msg"], refusal->textKey) << "registering";
            ExpectRefusal(*refusal, ann, "user_update_name", {{"name", name}});
            continue;
        }
        EXPECT_EQ(registered["suc"], 1) << "registering: " << registered["error"];
        // The expectation above does not stop the test, so a registration that failed must not be
        // signed in with; the remaining rows still run.
        if (registered["suc"] == 1) {
            EXPECT_EQ(Record(SignedIn(registered), "status")["name"], name);
        }
        Succeed(ann, "user_update_name", {{"name", name}});
        // The name comes back exactly as it was sent. A letter followed by a combining accent, for
        // instance, is not merged into one code point.
        EXPECT_EQ(Record(ann, "status")["name"], name);
    }
    // A name stored before a bound was drawn still loads and shows as it is.
    {
        Database::Transaction transaction(database, Database::Transaction::Mode::Write);
        Account account = Stored(ann);
        account.name = "\uFDFD";
        // Saving straight to the database goes round the checks that the API makes on names, which
        // is how a name from before those checks can be set up.
        database.SaveAccount(account);
        transaction.Commit();
    }
    EXPECT_EQ(Record(ann, "status")["name"], "\uFDFD");
}

TEST_F(AccountsTest, ATransferCodeWorksOnceAndNoSecretIsStored) {
    const Credentials ann = Register();
    const auto newCode = [&] { return Succeed(ann, "user_generate_transfer_code")["response"]; };
    // The two are made in the order written, so asking for the second code is what makes the first
    // one invalid.
    const Json replaced = newCode(), code = newCode();
    // Recent writes may still be in the write-ahead log and not yet in the main file, so both are
    // searched.
    for (const char* file : {"backend.db", "backend.db-wal"}) {
        const std::string bytes = ReadFile(folder / file).value();
        EXPECT_EQ(bytes.find(ann.token), std::string::npos);
        EXPECT_EQ(bytes.find(code["user_transfer_code"].get<std::string>()), std::string::npos);
    }
    ExpectRefusal(BAD_TRANSFER_CODE, {}, "user_login", replaced);
    EXPECT_EQ(Record(SignedIn(Succeed({}, "user_login", code)), "status")["name"], "Ann");
    ExpectRefusal(BAD_TRANSFER_CODE, {}, "user_login", code);

    const Json expired = newCode();
    // One past the time allowed. The code was never used or replaced, so its age is the only
    // ground for refusing it.
    now += tuning.transferExpiry + 1;
    ExpectRefusal(BAD_TRANSFER_CODE, {}, "user_login", expired);
}

TEST_F(AccountsTest, ASocialAccountBelongsToOnePlayerAndPaysOnce) {
    const Credentials ann = Register(), bob = Register();
    const Json social = {{"facebook_id", "11"}, {"facebook_token", "secret"}};
    EXPECT_GT(Succeed(ann, "user_bind", social)["response"]["reward"]["credit"], 0);
    // Binding the same account again succeeds but pays nothing, so a client may repeat the call
    // without earning twice.
    EXPECT_EQ(Succeed(ann, "user_bind", social)["response"]["reward"]["credit"], 0);
    ExpectRefusal(SOCIAL_ACCOUNT_TAKEN, bob, "user_bind", social);
    ExpectRefusal(SOCIAL_ACCOUNT_UNKNOWN, bob, "user_update_social_network_token", social);
    // The id is bound and only the token is wrong, yet the reason is the same as for an unknown
    // account. The reply does not give away which ids are in use.
    ExpectRefusal(SOCIAL_ACCOUNT_UNKNOWN, {}, "user_login", {{"facebook_id", "11"}, {"facebook_token", "guess"}});
    EXPECT_EQ(SignedIn(Succeed({}, "user_login", social)).userId, ann.userId);

    Succeed(bob, "user_bind", {{"facebook_id", "22"}, {"facebook_token", "other"}});
    EXPECT_EQ(Record(ann, "user_friend")["items"][0]["user_id"], bob.userId);
    Succeed(ann, "user_invite", {{"facebook_id", "11"}, {"to_sn_ids", {"22", "33"}}});
    // Two ids were invited and one is counted; 22 was already bound to Bob by then.
    EXPECT_EQ(Record(ann, "status")["invite_count"], 1);
    EXPECT_GT(Succeed(ann, "invitation_claim")["response"]["reward"]["coin"], 0);
    EXPECT_EQ(Succeed(ann, "invitation_claim")["response"]["reward"]["coin"], 0);
}

// The lobby starts its last four tutorial steps on exactly these conditions.
TEST_F(AccountsTest, AFirstSittingReachesEveryTutorialStepForFree) {
    const Credentials ann = Register();
    EXPECT_EQ(Record(ann, "status")["tutorial_step"], 1);
    PlayVersus(ann, 2);
    // The account is loaded anew for each turn, since playing a stage changes the stored stamina.
    // The bound of 20 turns a loop that would never end into a failure.
    for (int order = 1; Stored(ann).stamina >= 1; ++order) {
        ASSERT_LT(order, 20) << "stamina never runs out";
        now += 60;
        PlayStage(ann, order, 5);
    }
    Succeed(ann, "chest_open", {{"chest_key", "golden_chest"}});
    for (const std::string character : {"bubbin", "tock"}) {
        // The entry must exist with the value 0: the character is known but still locked, while
        // the shards to unlock it are already there.
        EXPECT_EQ(Stored(ann).characters.at(character), 0);
        EXPECT_GE(Stored(ann).items[character + "_shard"], 50);
        EXPECT_EQ(Succeed(ann, "character_upgrade", {{"character_id", character}})["extra"]["character_unlock"],
                  Json({character}));
    }

    Succeed(ann, "user_update_tutorial_step", {{"step", 1023}, {"completed", 1}});
    // A report of a lower step, not completed, arrives after a higher one that was. Neither the
    // step nor the completed flag goes back.
    Succeed(ann, "user_update_tutorial_step", {{"step", 511}, {"completed", 0}});
    EXPECT_EQ(Record(ann, "status")["tutorial_step"], 1023);
    EXPECT_EQ(Record(ann, "status")["tutorial_completed"], 1);
}

}  // namespace
}  // namespace glintrove::backend
