/*
 * Answers reads from a cache backed by the database and brings in newer records through server
 * replies. A read with an actuality registers its listener, returns what is held and may send a
 * request; the reply arrives separately in `HandleDataResponse`, which stores the item and
 * notifies the key's listeners. During a pause records are still stored, while their announcements
 * wait in a queue with one entry per key. `Awake` has to run first, as it opens the database and
 * subscribes to the replies.
 */
#include "server/storage/storage_manager.h"

#include "core/date_time_helper.h"
#include "core/json/json.h"
#include "core/string_extensions.h"
#include "engine/application.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "server/rpc/rpc_manager.h"
#include "server/storage/database_manager.h"

namespace glintrove {
namespace {

// The negative values and zero are cases of their own and are settled before the enum is used as
// seconds. With `FiveMinutes` at time 1000, a stamp of 699 asks and one of 700 does not; a stamp
// that is no number asks too.
bool NeedsServer(const StoredRecord& record, DataActuality actuality) {
    if (actuality == DataActuality::LocalOnly) return false;
    if (!record || actuality == DataActuality::Server) return true;
    if (actuality == DataActuality::Local) return false;
    const auto stamp = ParseInt64(record->lastUpdateTs);
    return !stamp || *stamp < DateTimeHelper::GetCurrentTimeStamp() - static_cast<int64_t>(actuality);
}

JsonValue ParseItem(const std::string& text) {
    try {
        return Json::Deserialize(text);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

// Defined here because the header only declares `DatabaseManager`, and the `unique_ptr` needs the
// full type to destroy it.
StorageManager::StorageManager() : database(std::make_unique<DatabaseManager>()) {}
StorageManager::~StorageManager() = default;

void StorageManager::Awake() {
    Singleton::Awake();
    if (IsDuplicate()) return;
    database->Init(ContentFolder() / "resources" / DatabaseManager::FILE_NAME,
                   Shared<Application>().homeFolder / DatabaseManager::FILE_NAME);
    if (auto* manager = RPCManager::GetInstance()) {
        manager->ListenRPCResponseWithNotificationHandler(RPCResponseType::DataResponse,
                                                          {this, &StorageManager::HandleDataResponse});
    }
}

bool StorageManager::IsDBReady() const {
    return database->IsInitSuccess();
}

StoredRecord StorageManager::GetData(const std::string& key) {
    if (const StoredRecord* cached = cache.TryGetValue(key)) return *cached;
    StoredRecord record = database->GetDataFromDB(key);
    if (record) cache.Add(key, record);
    return record;
}

StoredRecord StorageManager::GetData(const std::string& key, DataActuality actuality, const DataListener& listener) {
    // Registered before the request, so that an answer arriving at once cannot miss it.
    if (listener) notificationCenter.AddListener(key, listener);
    StoredRecord record = GetData(key);
    if (!localOnly && NeedsServer(record, actuality)) {
        Refresh(key, record ? record->hash : "");
        listener(key, DataUpdateEvent::DataUpdating, record);
    } else if (record) {
        listener(key, DataUpdateEvent::NoUpdate, record);
    }
    return record;
}

void StorageManager::Refresh(const std::string& key, const std::string& hash) {
    const auto reportFailure = [this, key](const RPCResponse& response) {
        // Read anew, because the record may have been replaced since the request went out. Success
        // needs nothing here, as the data comes through `HandleDataResponse`.
        if (!response.IsSuccess()) notificationCenter.Notify(key, DataUpdateEvent::DataError, GetData(key));
    };
    if (auto* manager = RPCManager::GetInstance()) manager->GetData(key, hash, {this, reportFailure});
}

StoredRecord StorageManager::GetAnnouncedData(const std::string& key) {
    const auto held = FindHeldUpdate(key);
    return held != pendingUpdatedNotification.end() && held->announced ? held->announced : GetData(key);
}

void StorageManager::InsertOrUpdateData(const StoredRecord& record) {
    // The cache follows the database: after a failed write, reads keep returning the earlier
    // record.
    if (database->InsertOrUpdateFromDB(*record)) cache.AddOrUpdate(record->key, record);
}

void StorageManager::InsertOrUpdateDataWithNotification(const StoredRecord& record) {
    const auto held = FindHeldUpdate(record->key);
    const bool isHeld = held != pendingUpdatedNotification.end();
    // If A was announced and B and then C arrive during the pause, the entry goes from (A, B) to
    // (A, C), and resuming announces C alone. A has to be fetched before the insert below replaces
    // it in the cache.
    if (isNotificationPaused && isHeld) {
        held->latest = record;
    } else if (isNotificationPaused) {
        pendingUpdatedNotification.push_back({GetData(record->key), record});
    } else if (isHeld) {
        pendingUpdatedNotification.erase(held);  // Overtaken in the middle of resuming.
    }

    InsertOrUpdateData(record);
    if (!isNotificationPaused) notificationCenter.Notify(record->key, DataUpdateEvent::DataUpdated, record);
}

void StorageManager::NotifyDataNoUpdate(const std::string& key) {
    const StoredRecord record = GetData(key);
    if (!record) return;
    // Renewing the stamp restarts the record's age, so timed reads do not ask again until it has
    // run out.
    record->UpdateLastUpdateTs();
    InsertOrUpdateData(record);
    notificationCenter.Notify(key, DataUpdateEvent::NoUpdate, record);
}

void StorageManager::HandleDataResponse(RPCResponseType, const std::string& itemText) {
    const JsonValue item = ParseItem(itemText);
    const JsonValue* keyValue = item.Find("key");
    const JsonValue* hash = item.Find("hash");
    const JsonValue* data = item.Find("data");
    if (!keyValue || !hash || (data && !data->As<JsonObject>())) return Log::Warn("Ignored a malformed data item");

    const std::string key = keyValue->ToText();
    if (!data) return NotifyDataNoUpdate(key);
    if (key.starts_with('_')) return;
    InsertOrUpdateDataWithNotification(
        std::make_shared<GeneralStorage>(key, "", hash->ToText(), std::string(data->As<JsonObject>()->Source()),
                                         std::to_string(DateTimeHelper::GetCurrentTimeStamp())));
}

void StorageManager::ListenDataWithNotificationHandler(const std::string& key, DataListener listener) {
    notificationCenter.AddListener(key, std::move(listener));
}

void StorageManager::ResumeNotifications() {
    isNotificationPaused = false;
    // A listener may pause again; what is left then waits for the next resume.
    while (!isNotificationPaused && !pendingUpdatedNotification.empty()) {
        // Copied and removed before the call, since a listener may store records or call `Clear`
        // and so change the queue.
        const StoredRecord record = pendingUpdatedNotification.front().latest;
        pendingUpdatedNotification.pop_front();
        notificationCenter.Notify(record->key, DataUpdateEvent::DataUpdated, record);
    }
}

void StorageManager::Clear() {
    notificationCenter.Clear();
    cache.Clear();
    pendingUpdatedNotification.clear();
    isNotificationPaused = false;
}

std::deque<StorageManager::HeldUpdate>::iterator StorageManager::FindHeldUpdate(const std::string& key) {
    // `latest` supplies the key because `announced` is null for a key that had no record before.
    return std::ranges::find_if(pendingUpdatedNotification,
                                [&](const HeldUpdate& held) { return held.latest->key == key; });
}

}  // namespace glintrove
