/*
 * Shows either the request or the refusal text, and hands control back through one callback when
 * the layer closes.
 */
#include "screens/dialogs/layer_prompt_grant_permission.h"

#include "core/platform_services.h"

namespace glintrove {

void LayerPromptGrantPermission::OnSpawned() {
    UILayer::OnSpawned();
    ShowRefusal(false);
}

void LayerPromptGrantPermission::OnConfirmTap() {
    // Both texts share this handler: under the request it checks the permission, under the refusal
    // it just closes.
    if (firstPrompt->IsActiveSelf()) {
        RequestPermission();
    } else {
        Close();
    }
}

void LayerPromptGrantPermission::OnClose() {
    // The field is emptied before the call, so one stored callback cannot run twice.
    std::exchange(callback, {})();
    UILayer::OnClose();
}

void LayerPromptGrantPermission::RequestPermission() {
    if (Shared<PlatformServices>().device.isStoragePermissionGranted) {
        Close();
    } else {
        ShowRefusal(true);
    }
}

void LayerPromptGrantPermission::ShowRefusal(bool isRefused) {
    firstPrompt->SetActive(!isRefused);
    secondPrompt->SetActive(isRefused);
}

}  // namespace glintrove
