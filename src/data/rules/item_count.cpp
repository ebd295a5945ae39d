/*
 * Pairs item and chest counts with their field names, and turns a shard count into the shard item
 * of a given character.
 */
#include "data/rules/item_count.h"

#include "data/stored_items.h"
#include "data/tables/data_characters.h"

namespace glintrove {

MemberList ItemCount::Members() {
    return {{"id", id}, {"type", type}, {"qty", qty}};
}

MemberList ChestCount::Members() {
    return {{"key", key}, {"count", count}};
}

std::string ItemCount::GetItemIdByType(std::string_view characterId) const {
    if (type != CHARACTER_SHARD) return id;
    const auto character = DataCharacters::Find(characterId);
    // An unknown character, or a table not yet stored, falls back to the literal `id`.
    return character ? character->shardItemId : id;
}

}  // namespace glintrove
