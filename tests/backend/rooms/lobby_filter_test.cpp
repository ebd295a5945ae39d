/*
 * Parses short filter texts and checks which of them accept a given room and which yield no filter
 * at all.
 */
#include "backend/rooms/lobby_filter.h"

#include <gtest/gtest.h>

namespace glintrove::backend {
namespace {

TEST(LobbyFilter, ComparesListedPropertiesOnly) {
    RoomState room;
    room.options.lobbyProperties = {"C0"};
    room.properties = {{"C0", 3}, {"Secret", 3}};
    for (const char* text : {"", "C0 <= 3", "C0 <= 4", "C0 > -1", "C0 = 3", "C0 <> 2"}) {
        EXPECT_TRUE(LobbyFilter::Parse(text).value().Accepts(room)) << text;
    }
    // C1 is neither listed nor set, while Secret does hold 3 and is refused only because
    // lobbyProperties leaves it out.
    for (const char* text : {"C0 <= 2", "C0 < 3", "C0 <> 3", "C0 >= 4", "C1 <= 9", "Secret = 3"}) {
        EXPECT_FALSE(LobbyFilter::Parse(text).value().Accepts(room)) << text;
    }
}

TEST(LobbyFilter, RefusesEverythingElse) {
    for (const char* text : {"C0", "C0 <= x", "C0 <= 1 OR 1 = 1", "C0 <= 1; DROP TABLE rooms", "C0 <= 99999999999"}) {
        EXPECT_FALSE(LobbyFilter::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace glintrove::backend
