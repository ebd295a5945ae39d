/*
 * Signs a player in through a social account or registers a new one. A social tap starts the
 * sign-in and a routine that waits for its end and sends the login; a refusal brings up the form
 * for name and gender, from which OnPlayTap registers. Both replies pass through Adopt, which
 * hands the account to the account manager. Input is locked while an answer is awaited, and the
 * replies unlock it.
 */
#include "app/menu/layer_start.h"

#include "app/tutorial/tutorial_manager.h"
#include "core/string_extensions.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "platform/drawn_characters.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "server/localization/localization_manager.h"

namespace glintrove {

void LayerStart::OnSpawned() {
    UILayer::OnSpawned();
    playerNameInputField->characterLimit =
        static_cast<int>(StoredOrEmpty<Settings>(StoreKey::SETTING)->userNameLengthMax);
    // Keeps out characters that the shipped set cannot draw, as they are typed.
    playerNameInputField->acceptsCharacter = [](char32_t character) {
        return DrawnCharacters::Shipped().Draws(character);
    };
    playerNameInputField->SetText("");
    canvasGroup->interactable = true;
    HideNewAccountOptions();
}

void LayerStart::OnSocialTap() {
    canvasGroup->interactable = false;
    PlayerAccountManager::GetInstance()->InitSocial(false);
    StartRoutine(StartSocialLogin());
}

Routine LayerStart::StartSocialLogin() {
    const SocialService& social = *PlayerAccountManager::GetInstance()->GetSocialService();
    co_await Until([&] { return social.HasSignInEnded(); });
    // A failed or cancelled sign-in unlocks the screen at once. After a successful one it stays
    // locked until OnLoginReply, so no second request can be started by a tap.
    canvasGroup->interactable = !social.IsLoggedIn();
    if (!social.IsLoggedIn()) co_return;
    RPCRequestHelper::UserLogin("", social.UserID(), social.AccountToken().tokenString, "",
                                {this, &LayerStart::OnLoginReply});
}

void LayerStart::OnLoginReply(const RPCResponse& response) {
    canvasGroup->interactable = true;
    // A successful reply is not enough: Adopt must also find a usable account in it, or the new
    // account form follows.
    if (response.IsSuccess() && Adopt(RPCResponseHelper::GetUserLoginResponse(response))) return Close();
    // Silence says nothing about whether there is an account, and must not lead the player to make a second.
    if (response.error.msg != RPCResponse::NO_ANSWER) return ShowNewAccountOptions();
    // Only NO_ANSWER gets here, and the message itself is the key of the text shown.
    loginErrorMessage->text = DataTexts::GetTextForKey(response.error.msg);
}

void LayerStart::ShowNewAccountOptions() {
    // Clears an earlier choice, so that OnPlayTap insists on a new one.
    SelectGender(Gender::None);
    loginOptionsContent->SetActive(false);
    newAccountContent->SetActive(true);
    playerNameInputField->Focus();
}

void LayerStart::HideNewAccountOptions() {
    loginErrorMessage->text.clear();
    newAccountErrorMessage->text.clear();
    loginOptionsContent->SetActive(true);
    newAccountContent->SetActive(false);
}

void LayerStart::OnGenderTap(Gender gender) {
    // Only the first choice clears the message. When the player switches between genders later, a
    // message such as a failed registration stays.
    if (selectedGender == Gender::None) newAccountErrorMessage->text.clear();
    SelectGender(gender);
}

void LayerStart::SelectGender(Gender gender) {
    selectedGender = gender;
    selectionBorder1->SetActive(gender == Gender::Male);
    selectionBorder2->SetActive(gender == Gender::Female);
}

void LayerStart::OnPlayTap() {
    // Trimmed before the check, so a name of spaces alone counts as empty and the outer spaces of
    // others are not sent.
    const std::string name = Trim(playerNameInputField->Text());
    if (name.empty()) {
        newAccountErrorMessage->text = "Please enter your name";
    } else if (selectedGender == Gender::None) {
        newAccountErrorMessage->text = "Please select your gender";
    } else {
        // Locked until OnRegisterReply, so that a second tap cannot register twice.
        canvasGroup->interactable = false;
        RPCRequestHelper::UserRegister(name, selectedGender == Gender::Male ? "male" : "female", Language::ENGLISH,
                                       {this, &LayerStart::OnRegisterReply});
    }
}

void LayerStart::OnRegisterReply(const RPCResponse& response) {
    canvasGroup->interactable = true;
    if (!response.IsSuccess() || !Adopt(RPCResponseHelper::GetUserRegisterResponse(response))) {
        newAccountErrorMessage->text = "Failed to create new account. Please try again.";
        return;
    }
    // Reached only with an adopted account, so a failed attempt leaves the tutorial step open and
    // the form in place for another try.
    TutorialManager::GetInstance()->NotifyEvent(TutorStep::STEP_1, TutorialEvent::COMPLETE);
    Close();
}

bool LayerStart::Adopt(const AccountResponse& account) {
    // An id of 0 or an empty token is refused before anything is stored, so id 0 with a token
    // fails just as id 42 without one does.
    if (account.userId == 0 || account.userToken.empty()) return false;
    PlayerAccountManager::GetInstance()->SetAccountInfo(std::to_string(account.userId), account.userToken);
    return true;
}

}  // namespace glintrove
