#pragma once

#include <unordered_map>

#include "core/json/record.h"

namespace glintrove {

/// A collection that indexes its items by one text field as it is read. Of two items with one key, the later counts.
template <class Item, std::string Item::*KEY>
struct KeyedRecord : Record {
    std::vector<Item> items;

    const Item* LookUp(const std::string& key) const {
        const auto entry = itemLookup.find(key);
        return entry == itemLookup.end() ? nullptr : &items[entry->second];
    }

    void FromDeserializedObject(const JsonObject* object) override {
        itemLookup.clear();
        Record::FromDeserializedObject(object);
        for (size_t i = 0; i < items.size(); ++i) itemLookup[items[i].*KEY] = i;
    }

private:
    std::unordered_map<std::string, size_t> itemLookup;
};

}  // namespace glintrove
