/*
 * Runs a loading screen whose count is a timed display, not a measure of work done. `LoadGame`
 * shows the screen and starts a routine that counts to 100 and only then asks for the scene. The
 * newest controller is kept in shared state, where other code can find it.
 */
#include "screens/widgets/loading_controller.h"

#include "engine/scene/world.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int FULL = 100;

struct Newest {
    Ref<LoadingController> instance;
};

}  // namespace

Node LoadingController::View(LoadingController& controller) {
    const auto screen = Blocker().With<CanvasGroup>().Bind(controller.loadingScreen);
    screen->SetShown(false);
    return screen.Add(Picture("kit/page").Fill(),
                      Column(Theme::GAP, Outlined().Bind(FIELD(controller.loading)),
                             ProgressBar(BarFill().Bind(FIELD(controller.processbar))).Size(900, 52)));
}

LoadingController* LoadingController::Instance() {
    return Shared<Newest>().instance;
}

void LoadingController::Awake() {
    // The old controller has to go before the next line overwrites the only handle to it.
    if (Instance()) Instance()->GetObject().Destroy();
    Shared<Newest>().instance = this;
}

void LoadingController::LoadGame(const std::string& level) {
    FunctionLoading();
    StartRoutine(CountUpAndLoad(level));
    Log::Info("Load!");
}

// Takes the name by value, since the routine is still running after the caller's string may be
// gone. Hiding the screen doesn't stop it: the scene still opens.
Routine LoadingController::CountUpAndLoad(std::string level) {
    for (int displayProgress = 1; displayProgress <= FULL; ++displayProgress) {
        SetLoadingPercentage(displayProgress);
        co_await EndOfFrame();
    }
    Shared<World>().LoadScene(level);
}

void LoadingController::SetLoadingPercentage(int progress) {
    loading->text = fmt::format("Now Loading... {}", progress);
    // The cast comes before the division, or every step below 100 would give 0; 37 gives 0.37.
    processbar->fillAmount = static_cast<float>(progress) / FULL;
}

void LoadingController::FunctionLoading() {
    loadingScreen->SetShown(true);
}

void LoadingController::FunctionLoaded() {
    loadingScreen->SetShown(false);
}

}  // namespace glintrove
