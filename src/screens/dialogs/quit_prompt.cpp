/*
 * Opens the quit question on the prompts layer and raises the application's quit flag if it is
 * confirmed.
 */
#include "screens/dialogs/quit_prompt.h"

#include "app/scene_layers.h"
#include "data/tables/data_texts.h"
#include "engine/application.h"
#include "screens/dialogs/layer_confirm_message.h"

namespace glintrove {

void AskToQuit() {
    auto& question = SpawnOn<LayerConfirmMessage>(SceneLayer::Prompts);
    const Callback<> quit{Forever(), [] { Shared<Application>().isQuitRequested = true; }};
    // Without a text lookup the keys cannot be turned into texts, so fixed English wording is
    // used.
    if (DataTexts::HasLookup()) {
        question.Prompt(DataTexts::GetTextForKey("system"), DataTexts::GetTextForKey("prompt_confirm_quit_app"),
                        DataTexts::GetTextForKey("quit"), quit);
    } else {
        question.Prompt("Quit", "Are your sure to quit?", "Quit", quit);
    }
}

}  // namespace glintrove
