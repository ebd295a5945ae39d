#include "journeys/match_play.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/space.h"

namespace glintrove {
namespace {

constexpr std::string_view FOUND_TAG = "FoundBySlot";
constexpr std::string_view MARK_SUFFIX = " mark";
/// A guest's mark waits for the master's word, which a busy machine can hold up for a few seconds.
constexpr float MARK_PATIENCE = 10;

std::map<std::string, int> FoundAmong(const std::vector<SeenNode>& nodes) {
    std::map<std::string, int> finders;
    for (const SeenNode& node : nodes) {
        if (!node.tag.starts_with(FOUND_TAG)) continue;
        finders[node.name.substr(0, node.name.size() - MARK_SUFFIX.size())] = node.tag.back() - '0';
    }
    return finders;
}

/// A guest's turn runs once the master's start has come, which can be after its own count-down has ended, and until
/// then a tap on the photos does nothing. The dial's ring shows it: it moves when a turn starts and while it runs.
float DialRing(DrivenGame& game) {
    return game.Find("timeBar").fill;
}

void AwaitDialMovingFrom(DrivenGame& game, float shown) {
    constexpr float STEP = 0.05F;
    for (float waited = 0; DialRing(game) == shown; waited += STEP) {
        if (waited >= DrivenGame::PATIENCE) throw std::runtime_error("The turn's dial stands still");
        game.Step(STEP);
    }
}

}  // namespace

void StartStage(DrivenGame& game, const std::string& stageId) {
    game.Tap("soloButton");
    game.Tap(stageId);
    game.Tap("LayerStageInfo/playButton");
    AwaitFirstTurn(game);
}

void SearchOpponent(DrivenGame& game, const Loadout& loadout) {
    game.Tap("playButton");
    game.Tap("okBtn");
    for (const auto& picks : {loadout.buffs, loadout.actives}) {
        for (const std::string& id : picks) game.Tap(id);
        game.Tap("LayerPowerupSelection/playButton");
    }
}

void AwaitFirstTurn(DrivenGame& game) {
    game.WaitFor("startPage");
    game.WaitUntilGone("startPage");
    AwaitDialMovingFrom(game, DialRing(game));
}

void AwaitNextTurn(DrivenGame& game) {
    game.WaitFor("turnBanner");
    game.WaitUntilGone("turnBanner");
    const float shown = DialRing(game);
    game.Step(0.5F);
    AwaitDialMovingFrom(game, shown);
}

std::vector<SeenNode> UnfoundPieces(DrivenGame& game) {
    std::vector<SeenNode> nodes = game.Tree();
    const auto found = FoundAmong(nodes);
    std::erase_if(nodes, [&](const SeenNode& node) {
        return node.tag != "HuntingPiece" || node.path.find("Left Photo") == std::string::npos ||
               found.contains(node.name);
    });
    std::ranges::sort(nodes, {}, &SeenNode::name);
    return nodes;
}

std::map<std::string, int> FoundPieces(DrivenGame& game) {
    return FoundAmong(game.Tree());
}

std::array<int, 2> Scores(DrivenGame& game) {
    const std::vector<SeenNode> labels = game.FindAll("playerScore");
    return {std::stoi(labels.at(0).text), std::stoi(labels.at(1).text)};
}

void FindPiece(DrivenGame& game) {
    const SeenNode piece = UnfoundPieces(game).at(0);
    game.TapAt(piece.rect.Centre());
    game.WaitFor(piece.name + std::string(MARK_SUFFIX) + "/body", MARK_PATIENCE);
}

void TapWrong(DrivenGame& game) {
    const std::vector<SeenNode> pieces = UnfoundPieces(game);
    const auto clearance = [&](Vec2 point) {
        float least = CANVAS_WIDTH;
        for (const SeenNode& piece : pieces) least = std::min(least, glm::distance(piece.rect.Centre(), point));
        return least;
    };
    constexpr int GRID = 10;
    const Rect photo = game.Find("Left Photo").rect;
    Vec2 best = photo.Centre();
    for (int cell = 0; cell < GRID * GRID; ++cell) {
        const Vec2 point = photo.At((Vec2(cell % GRID, cell / GRID) + 0.5F) / static_cast<float>(GRID));
        if (clearance(point) > clearance(best)) best = point;
    }
    game.TapAt(best);
    game.Step(0.1F);
}

void ClearPhoto(DrivenGame& game) {
    for (size_t left = UnfoundPieces(game).size(); left > 0; --left) FindPiece(game);
}

void PlayOut(DrivenGame& game) {
    for (ClearPhoto(game); game.Step(0.2F), !game.Shows("EndBanner"); ClearPhoto(game)) AwaitNextTurn(game);
}

void ExpectNoRawTextKey(DrivenGame& game) {
    // Keys are lower case words joined by underscores, which no text of the game is.
    static const std::regex KEY("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    for (const SeenNode& node : game.Tree()) {
        EXPECT_FALSE(std::regex_match(node.text, KEY)) << node.path << " shows " << node.text;
    }
}

}  // namespace glintrove
