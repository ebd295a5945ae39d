#pragma once

#include <memory>
#include <vector>

#include "data/store_keys.h"
#include "server/storage/storage_manager.h"

namespace glintrove {

/// The stored model of a key, or one holding its defaults; never null.
template <class Model>
std::shared_ptr<const Model> StoredOrEmpty(const std::string& key) {
    auto model = Stored<Model>(key);
    return model ? model : std::make_shared<Model>();
}

/// The first item whose field has that value, or null.
template <class Item, class Field, class Value>
const Item* FindItem(const std::vector<Item>& items, Field Item::*field, const Value& value) {
    for (const Item& item : items) {
        if (item.*field == value) return &item;
    }
    return nullptr;
}

/// A pointer to one item that keeps its whole collection alive, also after the store has replaced that.
template <class Collection, class Item>
std::shared_ptr<const Item> ShareItem(const std::shared_ptr<Collection>& collection, const Item* item) {
    return item ? std::shared_ptr<const Item>(collection, item) : nullptr;
}

/// Every item of a collection, each shared as by `ShareItem`.
template <class Collection, class Item>
std::vector<std::shared_ptr<const Item>> ShareItems(const std::shared_ptr<Collection>& collection,
                                                    const std::vector<Item>& items) {
    std::vector<std::shared_ptr<const Item>> shared;
    shared.reserve(items.size());
    for (const Item& item : items) shared.emplace_back(collection, &item);
    return shared;
}

/// The first item of a stored collection whose field has that value, or null.
template <class Collection, class Item, class Field, class Value>
std::shared_ptr<const Item> FindStored(const std::string& key, Field Item::*field, const Value& value) {
    const auto collection = Stored<Collection>(key);
    return collection ? ShareItem(collection, FindItem(collection->items, field, value)) : nullptr;
}

/// An item of a stored `KeyedRecord`, in the copy that the store last announced; or null.
template <class Collection>
auto LookUpStored(const std::string& key, const std::string& itemKey) {
    const auto collection = StoredAsAnnounced<Collection>(key);
    return ShareItem(collection, collection ? collection->LookUp(itemKey) : nullptr);
}

}  // namespace glintrove
