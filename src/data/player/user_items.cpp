#include "data/player/user_items.h"

namespace glintrove {

MemberList UserItem::Members() {
    return {{"item_id", itemId}, {"qty", qty}};
}

MemberList UserItems::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
