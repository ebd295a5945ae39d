#include "screens/dialogs/quit_prompt.h"

#include "core/pool_helper.h"
#include "data/tables/data_texts.h"
#include "engine/application.h"
#include "screens/dialogs/layer_confirm_message.h"

namespace glintrove {
namespace {

constexpr int ABOVE_ALL_SCREENS = 1000;

}  // namespace

void AskToQuit() {
    LayerConfirmMessage& question = *PoolHelper::QuickSpawn(PoolType::UI, TemplateOf<LayerConfirmMessage>());
    question.GetObject().sortingOrder = ABOVE_ALL_SCREENS;
    const Callback<> quit{Forever(), [] { Shared<Application>().isQuitRequested = true; }};
    if (DataTexts::HasLookup()) {
        question.Prompt(DataTexts::GetTextForKey("system"), DataTexts::GetTextForKey("prompt_confirm_quit_app"),
                        DataTexts::GetTextForKey("quit"), quit);
    } else {
        question.Prompt("Quit", "Are your sure to quit?", "Quit", quit);
    }
}

}  // namespace glintrove
