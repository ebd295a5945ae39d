#include "support/stored_records.h"

#include "core/date_time_helper.h"
#include "server/storage/storage_manager.h"

namespace glintrove {

void StoreRecord(const std::string& key, const std::string& json) {
    const std::string now = std::to_string(DateTimeHelper::GetCurrentTimeStamp());
    StorageManager::GetInstance()->InsertOrUpdateDataWithNotification(
        std::make_shared<GeneralStorage>(key, "", "hash", json, now));
}

}  // namespace glintrove
