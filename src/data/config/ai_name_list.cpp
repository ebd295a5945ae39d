/*
 * Draws a name for a computer player from comma-separated lists, pooling those of the requested
 * language with the global ones before it picks.
 */
#include "data/config/ai_name_list.h"

#include "core/string_extensions.h"
#include "engine/scene/random.h"
#include "engine/scene/shared.h"

namespace glintrove {

MemberList LocaleNameList::Members() {
    return {{"language", language}, {"data", data}};
}

MemberList AINameList::Members() {
    return {{"localeNameList", localeNameList}};
}

std::optional<std::string> AINameList::TryGetRandomName(std::string_view language) const {
    std::vector<std::string> names;
    for (const LocaleNameList& locale : localeNameList) {
        // Global names join the pool even when the language has its own. A name in both lists goes
        // in twice.
        if (locale.language != language && locale.language != "global") continue;
        for (std::string& name : Split(locale.data, ',')) {
            // Skips the empty pieces that a doubled or trailing comma leaves, so that no player
            // gets a blank name.
            if (!name.empty()) names.push_back(std::move(name));
        }
    }
    if (names.empty()) return std::nullopt;
    return Shared<Random>().Pick(names);
}

}  // namespace glintrove
