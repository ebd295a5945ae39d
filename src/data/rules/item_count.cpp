#include "data/rules/item_count.h"

namespace glintrove {

MemberList ItemCount::Members() {
    return {{"id", id}, {"type", type}, {"qty", qty}};
}

MemberList ChestCount::Members() {
    return {{"key", key}, {"count", count}};
}

}  // namespace glintrove
