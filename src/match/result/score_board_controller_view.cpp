/*
 * Builds the result screen for the mode in play and binds its parts to the controller. The mode is
 * read once, while building, so it must be settled by then. The board, the reward panel and the
 * button row start hidden, and the controller shows them in turn.
 */
#include "match/global_game_controller.h"
#include "match/result/experience_bar.h"
#include "match/result/score_board_controller.h"
#include "match/result/solo_result.h"
#include "match/result/versus_result.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node ScoreBoardController::View(ScoreBoardController& board) {
    const bool isSolo = GlobalGameController::GetInstance()->IsSolo();
    // Binds only the scenery in use. The other reference stays null, which the controller relies
    // on to tell the modes apart.
    const Node scenery = isSolo ? Node(Compose<SoloResult>().Bind(board.soloResult))
                                : Node(Compose<VersusResult>().Bind(board.versusResult));
    const Node amounts = Row(
        50, Row(12, Icon("icons/coin", 92), Text({}, 62).Bind(FIELD(board.coinAmount))).Bind(FIELD(board.coinGroup)),
        Row(12, Icon("icons/ticket", 92), Text({}, 62).Bind(FIELD(board.ticketAmount))).Bind(FIELD(board.ticketGroup)));
    const Node rewards =
        Column(22, Floating(Picture("result/card").Fill()), amounts, Compose<WeeklyChange>().Bind(board.weeklyChange),
               Compose<ExperienceBar>().Bind(board.experience),
               TextButton(Tone::Gold, "icons/video", "result_double")
                   .Size(320, 96)
                   .Bind(FIELD(board.doubleButton))
                   .OnTap(board, &ScoreBoardController::OnWatchAd))
            .Set(&LayoutGroup::padding, Insets(36, 40, 36, 30));
    // A solo row holds both buttons, 280 + 30 + 400 = 710 wide. In versus the second one is hidden
    // and the first is wider.
    const Node buttons = Row(30,
                             TextButton(isSolo ? Tone::Blue : Tone::Green, "kit/tick", "result_ok")
                                 .Size(isSolo ? 280 : 380, 120)
                                 .Bind(FIELD(board.okButton))
                                 .OnTap(board, &ScoreBoardController::Exit),
                             TextButton(Tone::Green, "icons/stamina", "result_next")
                                 .Size(400, 120)
                                 .Bind(FIELD(board.nextButton))
                                 .OnTap(board, &ScoreBoardController::NextStage)
                                 .Hidden(!isSolo));
    // The panel sits lower in solo play, at -178, beneath the stars and the success text that
    // SoloResult places above the middle.
    return Blocker()
        .Add(scenery, Popping(rewards).At(0, isSolo ? -178 : -20).Bind(FIELD(board.rewardPanel)).Hidden(),
             Popping(buttons).At(0, -444).Bind(FIELD(board.buttons)).Hidden())
        .With<CanvasGroup>()
        .Bind(board.canvasGroup)
        .Hidden();
}

}  // namespace glintrove
