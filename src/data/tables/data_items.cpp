/*
 * Names the fields of the item table, whose entries are keyed by `id`.
 */
#include "data/tables/data_items.h"

namespace glintrove {

MemberList DataItem::Members() {
    return {{"id", id}, {"asset_key", assetKey}, {"type", type}, {"name", name}, {"description", description}};
}

MemberList DataItems::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
