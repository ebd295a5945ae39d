/*
 * Holds the news as a list of entries, each with an id, title and content.
 */
#pragma once

#include "core/json/record.h"

namespace glintrove {

struct NewsEntry : Record {
    std::string id;
    std::string title;
    std::string content;

    MemberList Members() override;
};

struct News : Record {
    std::vector<NewsEntry> items;

    MemberList Members() override;
};

}  // namespace glintrove
