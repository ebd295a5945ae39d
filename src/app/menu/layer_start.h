#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class CanvasGroup;
class InputField;
class Label;
struct AccountResponse;
struct RPCResponse;

/// The first screen without an account: it signs in with the social network or registers a new player, and closes
/// once there is an account.
class LayerStart : public UILayer {
public:
    enum class Gender { None, Male, Female };

    static Node View(LayerStart& layer);

    void OnSpawned() override;

private:
    void OnSocialTap();
    Routine StartSocialLogin();
    void OnLoginReply(const RPCResponse& response);

    void ShowNewAccountOptions();
    void HideNewAccountOptions();
    void OnGenderTap(Gender gender);
    void SelectGender(Gender gender);
    void OnPlayTap();
    void OnRegisterReply(const RPCResponse& response);

    /// False when the reply holds no account.
    static bool Adopt(const AccountResponse& account);

    Ref<CanvasGroup> canvasGroup;
    Ref<Object> loginOptionsContent, newAccountContent, selectionBorder1, selectionBorder2;
    Ref<Label> loginErrorMessage, newAccountErrorMessage;
    Ref<InputField> playerNameInputField;
    Gender selectedGender = Gender::None;
};

}  // namespace glintrove
