/*
 * Lays out fixed texts above the two buttons from Choices, which also binds the fields that Offer
 * sets on spawn.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_quest_reset.h"

namespace glintrove {

Node LayerPromptQuestReset::View(LayerPromptQuestReset& layer) {
    return layer.AnimatedDialog(Title("quest_reset_title"),
                                Column(36, Emblem("icons/scroll"), DialogText("quest_reset_question"),
                                       layer.Choices(Outlined("quest_reset_buy"))));
}

}  // namespace glintrove
