#include "backend/api/table_check.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace glintrove::backend {
namespace {

TEST(TableCheck, NamesTheFileAndWhatLeadsNowhere) {
    struct Damage {
        std::string table, from, to, problem;
    };
    const std::vector<Damage> damages = {
        {"stage", R"(["stage_7_level_1"])", R"(["stage_77"])", R"(stage.json: there is no stage "stage_77")"},
        {"chest", "tock_shard", "tick_shard", R"(chest.json: there is no item "tick_shard")"},
        {"shop", R"("key":"coins_2")", R"("key":"coins_9")", R"(shop.json: there is no trade_product "coins_9")"},
        {"mission", R"("group":"wins")", R"("group":"luck")", R"(mission.json: there is no counter "luck")"},
        {"news", "news_weekly_title", "weekly", R"(news.json: there is no text "weekly")"},
        {"power_up", R"("id":"PupB002")", R"("id":"PupB001")", R"(power_up.json: "PupB001" comes twice)"},
        {"power_up", R"("level":13)", R"("winner":13)", R"(power_up.json: unknown condition "winner")"},
    };
    for (const Damage& damage : damages) {
        const TempFolder folder;
        std::filesystem::copy(ContentFolder() / "server" / "tables", folder.Path());
        EXPECT_THAT(CheckTables(folder.Path(), {}), testing::Not(testing::Contains(damage.problem)));

        const std::filesystem::path file = folder / (damage.table + ".json");
        std::string text = ReadFile(file).value();
        WriteFile(file, text.replace(text.find(damage.from), damage.from.size(), damage.to));
        EXPECT_THAT(CheckTables(folder.Path(), {}), testing::Contains(damage.problem));
    }
}

}  // namespace
}  // namespace glintrove::backend
