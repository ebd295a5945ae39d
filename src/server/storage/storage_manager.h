#pragma once

#include <deque>
#include <memory>

#include "core/lru_cache.h"
#include "core/notification_center.h"
#include "core/singleton.h"
#include "server/storage/general_storage.h"

namespace glintrove {

class DatabaseManager;
enum class RPCResponseType;

/// When a read asks the server: never, when nothing is stored, always, or when the copy is older than so many seconds.
enum class DataActuality {
    LocalOnly = -2,
    Local = -1,
    Server = 0,
    OneMinute = 60,
    FiveMinutes = 300,
    ThirtyMinutes = 1800,
    OneHour = 3600,
    TwoHoura = 7200,
    SixHoura = 21600,
    TwelveHoura = 43200,
};

enum class DataUpdateEvent {
    /// The read asked the server. The record is the one held so far, and may be null.
    DataUpdating,
    DataUpdated,
    /// The server was asked, and refused or did not answer. The record is the one held so far, and may be null.
    DataError,
    /// The read did not ask, or the server confirmed the stored copy.
    NoUpdate,
};

using DataNotificationCenter = NotificationCenter<std::string, DataUpdateEvent, const StoredRecord&>;
/// `void OnStatus(const std::string& key, DataUpdateEvent event, const StoredRecord& record)`
using DataListener = DataNotificationCenter::NotificationHandler;

/// The local copy of the server's data items, by key. A read never waits: it answers with what is held, and a newer
/// copy follows by notification.
class StorageManager : public Singleton<StorageManager> {
public:
    StorageManager();
    ~StorageManager() override;

    void Awake() override;

    bool IsDBReady() const;
    bool IsServerRequestReady() const { return IsDBReady() && !localOnly; }

    /// Null when nothing is stored.
    StoredRecord GetData(const std::string& key);
    /// The listener is told at once whether the server was asked, and stays registered for the key.
    StoredRecord GetData(const std::string& key, DataActuality actuality, const DataListener& listener = {});
    /// While a key's notification is held back, the record from before the pause.
    StoredRecord GetAnnouncedData(const std::string& key);

    void InsertOrUpdateData(const StoredRecord& record);
    /// The listeners learn of the record even when it could not be written.
    void InsertOrUpdateDataWithNotification(const StoredRecord& record);
    void NotifyDataNoUpdate(const std::string& key);
    /// Takes in one data item of a reply.
    void HandleDataResponse(RPCResponseType type, const std::string& itemText);

    void ListenDataWithNotificationHandler(const std::string& key, DataListener listener);
    /// These two remove from every key. A lambda can only be removed by its owner.
    void RemoveDataListener(const DataListener& listener) { notificationCenter.RemoveListener(listener); }
    void RemoveDataListenersOf(const Tracked* owner) { notificationCenter.RemoveListenersOf(owner); }

    /// Holds `DataUpdated` back; on resuming, each key is announced once with its latest record.
    void PauseNotifications() { isNotificationPaused = true; }
    void ResumeNotifications();

    void ClearCache() { cache.Clear(); }
    /// Forgets the listeners, the cache and the pause. The database keeps its records.
    void Clear();

    /// No read asks the server until it has been reached once.
    bool localOnly = true;

private:
    struct HeldUpdate {
        StoredRecord announced;
        StoredRecord latest;
    };

    std::deque<HeldUpdate>::iterator FindHeldUpdate(const std::string& key);
    void Refresh(const std::string& key, const std::string& hash);

    LRUCache<std::string, StoredRecord> cache;
    std::unique_ptr<DatabaseManager> database;
    DataNotificationCenter notificationCenter;
    std::deque<HeldUpdate> pendingUpdatedNotification;
    bool isNotificationPaused = false;
};

/// The model stored under a key, without asking the server; null when there is none.
template <class Model>
std::shared_ptr<Model> Stored(const std::string& key) {
    StorageManager* store = StorageManager::GetInstance();
    const StoredRecord record = store ? store->GetData(key) : nullptr;
    return record ? record->GetModel<Model>() : nullptr;
}

/// The same, but as the key's listeners last heard of it.
template <class Model>
std::shared_ptr<Model> StoredAsAnnounced(const std::string& key) {
    StorageManager* store = StorageManager::GetInstance();
    const StoredRecord record = store ? store->GetAnnouncedData(key) : nullptr;
    return record ? record->GetModel<Model>() : nullptr;
}

}  // namespace glintrove
