/*
 * Binds the JSON names of the news list and its entries.
 */
#include "data/tables/news.h"

namespace glintrove {

MemberList NewsEntry::Members() {
    return {{"id", id}, {"title", title}, {"content", content}};
}

MemberList News::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
