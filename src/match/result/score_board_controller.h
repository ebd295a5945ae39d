#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Button;
class CanvasGroup;
class ExperienceBar;
class Label;
class SoloResult;
class VersusResult;
class WeeklyChange;
struct GameRewardResponse;
struct Reward;
struct RPCResponse;

/// The result screen: collects the match's reward, reveals it, and leads to the next stage or back to the menu.
class ScoreBoardController final : public Component {
public:
    /// For the kind of game that is being played.
    static Node View(ScoreBoardController& board);

    /// Asks the server for the reward, and opens with its answer.
    void ShowEndGameBoard();

private:
    void OnRewardAnswered(const RPCResponse& response);
    Routine ShowEndCanvas(GameRewardResponse result, std::vector<std::string> activatedSkills);
    void AddToAmounts(const Reward& reward);
    void ShowButtons();

    void OnWatchAd();
    void OnDoubleRewardAnswered(const RPCResponse& response);

    void NextStage();
    void OnNextStage();
    void Exit();
    /// On every third finished match of the mode, an interstitial comes first.
    void AfterInterstitial(const std::string& placement, Callback<> then);

    Ref<CanvasGroup> canvasGroup;
    /// One of the two, by the kind of game.
    Ref<SoloResult> soloResult;
    Ref<VersusResult> versusResult;
    Ref<WeeklyChange> weeklyChange;
    Ref<ExperienceBar> experience;
    Ref<Object> rewardPanel, coinGroup, ticketGroup, buttons;
    Ref<Label> coinAmount, ticketAmount;
    Ref<Button> okButton, nextButton, doubleButton;

    int64_t gameId = 0;
    int64_t coins = 0;
    int64_t tickets = 0;
};

}  // namespace glintrove
