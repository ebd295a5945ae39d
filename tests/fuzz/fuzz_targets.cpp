/*
 * Feeds arbitrary bytes to the readers of outside data and to the services behind them, one target
 * for each kind of input. A target catches just the error with which its reader is meant to refuse
 * bad input, so any other exception escapes and counts as a failure. Where a reader accepts the
 * input, the target goes on to use the result, since damage may show only then. The room, JSON,
 * photo, layout and bundle targets begin each run afresh, while the request and reply targets keep
 * a server or an engine from run to run. The table at the end gives the targets their names.
 */
#include <nlohmann/json.hpp>

#include "backend/api/game_api.h"
#include "backend/api/presets.h"
#include "backend/rooms/room_hub.h"
#include "core/json/json.h"
#include "data/photos/photo_data.h"
#include "data/player/status.h"
#include "data/rules/character_upgrades.h"
#include "data/rules/skill_rules.h"
#include "data/store_keys.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "fuzz/fuzz_target.h"
#include "platform/paths.h"
#include "platform/rooms/wire.h"
#include "server/api/rpc_response_helper.h"
#include "server/rpc/rpc_manager.h"
#include "server/storage/storage_manager.h"
#include "support/temp_folder.h"
#include "ui/nodes/ui_node_uim.h"

namespace glintrove {
namespace {

using Inputs = std::vector<std::string>;

// Whatever the parser accepts must also be writable again. The seed leads into nesting, exponents,
// escapes and a surrogate pair.
class JsonTarget final : public FuzzTarget {
    Inputs Seeds() override { return {R"({"a":[1,-2.5e3,true,null,"\u00e9\ud83d\ude00\n"],"b":{"__":""}})"}; }

    void Run(std::string_view input) override {
        try {
            Json::Serialize(Json::Deserialize(input));
        } catch (const JsonError&) {
        }
    }
};

class PhotoTarget final : public FuzzTarget {
    Inputs Seeds() override {
        // The same piece goes in twice, so that the seed has a list of more than one entry for the
        // fuzzer to alter.
        const PhotoData::PhotoPieceData piece{
            .colliderVertex = {{0, 1}}, .pieceName = "cow", .atlasRect = {0, 0, 1, 1}};
        return {PhotoData::Pack({"farm", "farm_atlas", {piece, piece}})};
    }

    void Run(std::string_view input) override {
        try {
            // Packing what was unpacked walks through the whole result; a value that was read but
            // cannot be written would throw something other than the format error.
            PhotoData::Pack(PhotoData::Unpack(input));
        } catch (const PhotoFormatError&) {
        }
    }
};

// Reads a layout and writes it back. The seed carries a number with an exponent and an infinite
// height, forms that a plain decimal reader would miss.
class LayoutTarget final : public FuzzTarget {
    Inputs Seeds() override {
        return {
            R"(<UINodeUIM startAnimation="Popup"><RectTransform width="2E+02" height="INF" x="0" y="-1.5"/></UINodeUIM>)"};
    }

    void Run(std::string_view input) override {
        try {
            UINodeUIM::FromXml(std::string(input)).ToXml();
        } catch (const UIMError&) {
        }
    }
};

/// Checksums keep changed bytes from an archive's files, so the input is also tried as a manifest and as a picture.
class BundleTarget final : public FuzzTarget {
    // One seed for each reader in Run: an archive, a bare picture and a manifest. The bundle in
    // the manifest depends on itself, so collecting its dependencies has to cope with a cycle.
    Inputs Seeds() override {
        const std::string picture = Bitmap(4, 4, {1, 2, 3, 4}).EncodePng();
        return {PackZip({{"a.png", picture}, {"B.json", "{}"}}), picture,
                R"({"bundles":{"a":{"hash":")" + std::string(64, 'a') + R"(","dependencies":["a"]}}})"};
    }

    void Run(std::string_view input) override {
        // All three readers get the same bytes, and refusal is an empty result here, not an
        // exception.
        if (const auto bundle = AssetBundle::Open("fuzzed", input)) {
            for (const std::string& name : bundle->GetAllAssetNames())
                bundle->LoadSprite(name.substr(0, name.rfind('.')));
        }
        if (const auto manifest = AssetBundleManifest::Parse(input)) {
            for (const std::string& name : manifest->GetAllAssetBundles()) manifest->GetAllDependencies(name);
        }
        Bitmap::Decode(input);
    }
};

/// The input is a run of (sender, length, packet).
class RoomTarget final : public FuzzTarget {
    // Stands for a client's connection and checks that whatever the hub sends can be decoded.
    struct Peer : backend::RoomPeer {
        void Transmit(const std::string& bytes) override {
            if (!DecodePacket(bytes)) throw std::logic_error("The service sent a packet that no client can read");
        }
        // Only notes the request. Run reports the disconnection once the hub has returned, so the
        // hub is not entered again from within its own call.
        void Close() override { isClosed = true; }

        bool isClosed = false;
    };

    // Writes one entry as Run reads it: a sender byte, a length byte, then the packet. The length
    // has a single byte, so a seed's packet may have at most 255.
    static std::string From(char sender, const Packet& packet) {
        const std::string bytes = EncodePacket(packet);
        return std::string{sender, static_cast<char>(bytes.size())} + bytes;
    }

    Inputs Seeds() override {
        // Brings all three players into one room, so that the packets added below find others to
        // reach. The tickets "1" to "3" match the counter and the order of users in Run, and the
        // room's C0 of 1 satisfies the filter "C0 <= 3".
        const std::string meeting =
            From(0, packet::Hello{"app", "1", "ann", "", "1"}) + From(1, packet::Hello{"app", "1", "bob", "", "2"}) +
            From(0, packet::CreateRoom{"room", {}, {{"C0", 1}}}) + From(2, packet::Hello{"app", "1", "cat", "", "3"}) +
            From(2, packet::JoinRandomRoom{"", "C0 <= 3"}) + From(1, packet::JoinRoom{"room"});
        return {meeting + From(1, packet::SetRoomProperties{{{"a", "b"}}}) + From(0, packet::Message{}) +
                    From(0, packet::LeaveRoom{}),
                meeting + From(0, packet::Instantiate{}) + From(0, packet::SetObjectState{}) +
                    From(1, packet::TransferOwnership{}) + From(0, packet::LoadScene{"Main"}) +
                    From(0, packet::CloseConnection{2})};
    }

    void Run(std::string_view input) override {
        int tickets = 0;
        // Tickets are counted instead of random, and the hub is new for each input, so the same
        // bytes give the same run.
        backend::RoomHub hub([&] { return std::to_string(++tickets); });
        for (const char* user : {"ann", "bob", "cat"}) hub.IssueTicket(user, user, 0);
        std::array<Peer, 3> peers;
        // Time is the number of packets so far, which lets places expire without a real clock. A
        // single byte left at the end is too short for an entry and is ignored.
        for (double now = 0; input.size() >= 2; ++now) {
            // Any byte picks one of the three peers: 4 means the second, as 4 % 3 = 1. The cast
            // keeps bytes above 127 from giving a negative index.
            Peer& sender = peers[static_cast<uint8_t>(input[0]) % peers.size()];
            // The length is cut to what is left: with 200 announced and 5 bytes remaining, 5 are
            // taken. The prefix removed next can therefore not be longer than the input.
            const std::string_view bytes = input.substr(2, static_cast<uint8_t>(input[1]));
            input.remove_prefix(2 + bytes.size());
            hub.OnPacket(sender, bytes, now);
            // All peers are looked at, not just the sender, because one player's packet may close
            // another's connection.
            for (Peer& peer : peers) {
                if (!peer.isClosed) continue;
                hub.OnDisconnected(peer, now);
                // The slot is open again after this, so later entries for it act as a new
                // connection.
                peer = {};
            }
            hub.ReleaseExpiredPlaces(now);
        }
    }
};

/// The game server with one account, and a way past its signature and sign-in checks.
class SignedInServer {
public:
    // Sends arguments as the signed-in player.
    std::string Call(std::string_view method, std::string_view arguments) {
        auto request = nlohmann::json::parse(arguments, nullptr, false);
        // Text that is not a JSON object has no place for the account's fields. It goes on as it
        // came, unsigned, so that the server's own refusal is exercised as well.
        if (!request.is_object()) return api.Handle(method, arguments, "");
        // These replace fields of the same name in the input, so seeds need not know the account.
        // They must be in place before the body is written, because the signature covers the whole
        // body and its time must agree with `client_ts`.
        request.update({{"user_id", player.userId}, {"user_token", player.token}, {"client_ts", 1}});
        const std::string body = request.dump();
        return api.Handle(method, body, signing.Sign(body, 1));
    }

private:
    // The order of the members matters: the database file lies in this folder, the API is built
    // from the three members before it, and the player is written into the database last.
    // Destruction runs backwards, so the folder outlives the database.
    TempFolder folder;
    const backend::Catalogue catalogue{ContentFolder() / "server", {"https://api", "https://assets"}};
    backend::Database database{folder / "backend.db"};
    const backend::SigningValues signing{1, "salt", "store key"};
    backend::GameApi api{catalogue, database, signing};
    const backend::Credentials player = AddVeteran(database, catalogue.tables, backend::GameApi::SystemTime());
};

/// The input is a method's name, a blank and its arguments.
class RequestTarget final : public FuzzTarget {
    Inputs Seeds() override {
        return {
            R"(data_get {"data":{"status":"","user/1001":"","user_game_rank/score":"","text/en":"x"}})",
            R"(user_register {"name":"Ann","language":"en","gender":"female"})",
            R"(user_login {"user_transfer_code":"ABC","facebook_id":"1","facebook_token":"t"})",
            R"(user_bind {"facebook_id":"1","facebook_token":"t"})",
            R"(user_update_name {"name":"Bob"})",
            R"(user_update_skill_list {"skill_id_list":["Guard","LRFlip"]})",
            R"(character_upgrade {"character_id":"sprig"})",
            R"(skill_upgrade {"skill_id":"Guard"})",
            R"(chest_open {"chest_key":"golden_chest"})",
            R"(trade {"trade_product_key":"coins_1"})",
            R"(mission_claim {"mission_id_list":["mission_finds"]})",
            R"(user_update_tutorial_step {"step":3})",
            R"(user_invite {"facebook_id":"1","to_sn_ids":["2"]})",
            R"(iap_verify {"iap_product_key":"gems_1","receipt":"{}","signature":"00"})",
            R"(advertisement_start_video {"advertisement_key":"admob_refill_stamina_ad"})",
            R"(game_start {"type":"single","stage_id":"stage_1_level_1","user_game_info":[{"user_id":1001,"character":"sprig","power_up_list":[]}]})",
            R"(game_start {"type":"normal","user_game_info":[{"user_id":1001,"character":"sprig","power_up_list":["PupB001"]}]})",
            R"(game_continue {"user_game_id":1})",
            R"(game_end {"user_game_id":1,"win":1,"remain_time":9.5,"user_game_info":[{"user_id":1001,"rank":1,"score":900,"solve":6,"quick_solve":2,"combo":3,"fault":2,"average_solve_time":4.5}]})",
            R"(game_reward {"user_game_id":1})",
        };
    }

    void Run(std::string_view input) override {
        // Without a blank the whole input is the method and the arguments are empty. With one, as
        // in "trade {}", the split is at 5 and the arguments keep their leading blank, which JSON
        // allows.
        const size_t blank = std::min(input.find(' '), input.size());
        // The reply must be JSON even when the request is refused or its method is unknown.
        if (!nlohmann::json::accept(server.Call(input.substr(0, blank), input.substr(blank)))) {
            throw std::logic_error("A reply is not JSON");
        }
    }

    // Lives as long as the target, so what one input changes in the account is met by the next. A
    // failure may therefore depend on the inputs before it.
    SignedInServer server;
};

/// Takes a reply in as the game does, then reads its result and runs rules over the records that it stored.
class ReplyTarget final : public FuzzTarget {
    Inputs Seeds() override {
        // Used just to produce real replies as seeds; Run itself needs no server.
        SignedInServer server;
        Inputs replies{server.Call("character_upgrade", R"({"character_id":"sprig"})"), server.Call("none", "{}"),
                       server.Call("user_register", R"({"name":"Ann","language":"en"})")};
        for (const char* key :
             {StoreKey::STATUS, StoreKey::SETTING, StoreKey::USER_SKILL, StoreKey::SKILL, StoreKey::CHARACTER_LEVEL}) {
            // The braces build {"data": {key: ""}}, which asks for one record at a time and so
            // gives each its own seed.
            replies.push_back(server.Call("data_get", nlohmann::json{{"data", {{key, ""}}}}.dump()));
        }
        return replies;
    }

    void Run(std::string_view input) override {
        StorageManager::GetInstance();
        engine.Frame();
        // Both readers are applied to whatever reply comes in, whichever method it answers, so
        // they must cope with results that lack their fields.
        RPCManager::GetInstance()->RPCResponseReceived(input, {Forever(), [](const RPCResponse& response) {
                                                                   RPCResponseHelper::GetUserLoginResponse(response);
                                                                   RPCResponseHelper::GetChestOpenResponse(response);
                                                               }});
        // Read after the reply has been taken in, since the rules below work on stored records,
        // which may now hold odd values.
        Stored<Status>(StoreKey::STATUS);
        ExcessCharacterShardCoins();
        ExcessSkillShardCoins();
    }

    // Declared before the engine, which takes its path, and so removed after the engine is gone.
    TempFolder home;
    Engine engine{{.homeFolder = home.Path()}};
};

// Gives each target a plain function for the table. Nothing is built until that function is
// called, so listing the names starts no engine or server.
template <class Target>
std::unique_ptr<FuzzTarget> Create() {
    return std::make_unique<Target>();
}

}  // namespace

// A target can be chosen only if it is entered here, under the name that the command line gives.
FuzzTargets AllFuzzTargets() {
    return {{"json", Create<JsonTarget>},      {"reply", Create<ReplyTarget>},   {"photo", Create<PhotoTarget>},
            {"bundle", Create<BundleTarget>},  {"layout", Create<LayoutTarget>}, {"room", Create<RoomTarget>},
            {"request", Create<RequestTarget>}};
}

}  // namespace glintrove
