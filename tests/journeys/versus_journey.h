#pragma once

#include <nlohmann/json.hpp>

#include "journeys/match_play.h"
#include "support/journey.h"

namespace glintrove {

/// The fixture of a journey in which two games play each other.
class VersusJourney : public Journey {
protected:
    std::unique_ptr<DrivenGame> Enter(const TestAccount& account, uint64_t seed) const {
        auto game =
            std::make_unique<DrivenGame>(settingsFile, DrivenGame::Options{account.Argument(), seed, true, false});
        ReachLobby(*game);
        return game;
    }

    /// Two games meet by the random search; the first is the master.
    void Meet(const Loadout& masterBrings = {}, const Loadout& guestBrings = {}) {
        master = Enter(masterAccount, 1);
        guest = Enter(guestAccount, 2);
        SearchOpponent(*master, masterBrings);
        master->WaitUntilTappable("StartWithAIBtn");
        SearchOpponent(*guest, guestBrings);
        AwaitFirstTurn(*guest);
        master->WaitUntilGone("startPage");
    }

    /// Each shows the other's view with the colours and the panels swapped.
    void ExpectAgreement() {
        master->Step(0.5F);
        std::map<std::string, int> mirrored = FoundPieces(*guest);
        for (auto& [piece, slot] : mirrored) slot = 1 - slot;
        EXPECT_EQ(FoundPieces(*master), mirrored);
        const auto scores = Scores(*guest);
        EXPECT_EQ(Scores(*master), (std::array{scores[1], scores[0]}));
        EXPECT_EQ(master->TextOf("MatchHud/turnText"), guest->TextOf("MatchHud/turnText"));
    }

    int64_t Wins(const TestAccount& account) const { return backend.Record(account, "user_game_stat")["winner"]; }

    std::filesystem::path settingsFile = backend.SettingsFile();
    TestAccount masterAccount = backend.AddAccount();
    TestAccount guestAccount = backend.AddAccount();
    std::unique_ptr<DrivenGame> master, guest;
};

}  // namespace glintrove
