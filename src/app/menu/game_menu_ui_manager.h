#pragma once

#include "engine/scene/node.h"
#include "screens/notices/notification_bar_data.h"

namespace glintrove {

class Button;
class CanvasGroup;
class ChannelLevelUpEffect;
class Image;
class Label;
class LayerAlert;
class LayerConfirmMessage;
class LayerMessage;
class LayerNotificationBar;
class LayerShop;
class SkeletonGraphic;
class TVController;
class UILayer;
class UISpawner;
class User;
struct CharacterSettings;
struct Popup;
struct Reward;

/// The controller of the main menu: its header, its new-item dots, its input blockers, and the one place from which
/// screens and prompts are opened. Texts passed to the prompts are already localized.
class GameMenuUIManager : public Component {
public:
    /// The controller of the loaded menu scene, also while start-up hides it. Null in a match.
    static GameMenuUIManager* Instance();

    /// The lobby itself.
    static Node View(GameMenuUIManager& menu);
    /// The roots over the lobby, which hold the spawners and blockers and stay active during start-up.
    static std::vector<Node> LayerViews(GameMenuUIManager& menu);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Prompts

    /// Without a button text, the button says "confirm".
    LayerAlert& Alert(const std::string& title, const std::string& content, const std::string& buttonText = {},
                      Callback<> confirm = {}, Callback<> cancel = {});
    /// An alert titled "error" with the text of that key.
    void AlertProblem(const std::string& textKey);
    /// The same under the title of another key, such as "system".
    void AlertProblem(const std::string& titleKey, const std::string& textKey);
    LayerConfirmMessage& PromptConfirmMessage(const std::string& title, const std::string& content,
                                              const std::string& buttonText, Callback<> confirm = {},
                                              Callback<> cancel = {});
    UILayer& PromptSpendGem(const std::string& title, const std::string& content, const std::string& buttonText,
                            int32_t gemCost, Callback<> confirm, Callback<> cancel = {});
    UILayer& PromptNotEnoughGem(const std::string& title, const std::string& content, Callback<> goToShop = {});
    UILayer& PromptNotEnoughCoin(const std::string& title, const std::string& content, Callback<> goToShop = {});
    /// Without texts, the buttons say "yes" and "no".
    UILayer& PromptPurchase(const std::string& title, const std::string& itemName, const std::string& content,
                            const std::string& confirmText, const std::string& cancelText, Callback<> confirm,
                            Callback<> cancel = {});
    LayerNotificationBar& Notify(NotificationBarType type, const std::string& title, const std::string& content,
                                 Callback<> onTap = {});

    UILayer& PopNewReward(const Reward& reward);
    UILayer& PopNewCharacter(const std::string& characterID);
    UILayer& PopNewPowerUp(const std::string& powerupID);

    // Navigation

    /// Only at no stamina; otherwise an alert says so.
    void ShowBuyStamina();
    void ShowSoloStageSelection();
    void ShowVersusRanking();
    void ShowPVPWorldRanking();
    void OnPlayerNameClick();
    /// Only once the tutorial has come to the chests.
    void OnChestTap();
    /// Opens the shop unless it is open.
    void GoShop();
    /// The same, and scrolls it to a shop such as "credit_shop".
    void ToShop(const std::string& shopKey);
    void ShowReconnectScreen(bool isShown);
    /// Whether the player is being kept waiting; the back key then waits too.
    bool IsInputBlocked() const;

    // The header and the player's character

    void RefreshPlayerStatus();
    void RefreshStamina();
    void UpdateCharacter(const CharacterSettings& settings);
    void PlayCharacterSFX();

    // New-item dots. What the player has seen is remembered for each account.

    void MarkCharAsRead(const std::string& characterId);
    void MarkShopItemAsRead(const std::string& shopItemId);
    static bool IsCharRead(const std::string& characterId);
    static bool IsShopItemRead(const std::string& shopItemId);

    // Offers

    /// Shows the package button or the free-chest button, or neither. Returns the banner ids of the packages on offer.
    std::vector<std::string> UpdatePackageBanners();
    void OnClickGift();
    /// The free chest for a video.
    void OnWatchAd();
    /// The banner that the event brought up; null when no offer fits.
    UILayer* CheckPopupBannerOnEvent(const std::string& eventName);

    Ref<Button> playButton, soloButton, staminaAddButton, ShopGemButton, ShopCoinsButton, ShopAdButton,
        ShopPackageButton;
    Ref<Button> shopButton, chestButton, missionButton, achievementButton, roomButton, settingsButton, profileButton;
    Ref<CanvasGroup> topBarArea;
    Ref<TVController> tv;
    Ref<ChannelLevelUpEffect> channelEffect;
    /// Where gems and coins fly to.
    Ref<Object> GemPos, CoinPos;

    /// While a store purchase runs.
    Ref<Object> blockRayCast;
    /// While a video or a server call is waited for.
    Ref<Object> blockRayCastWithLoadingText;
    /// Between the lobby's tutorial steps. It lies beneath the screens.
    Ref<Object> blockRayCastTransparent;

    Ref<UISpawner> spawnerLayerTitle, spawnerLayerStart, spawnerLayerMessage, spawnerLayerPromptGrantPermission;
    Ref<UISpawner> spawnerLayerSettings, spawnerLayerNotice, spawnerLayerNotificationBar, spawnerLayerPopBanner;
    Ref<UISpawner> spawnerLayerStage, spawnerLayerVersusRanking, spawnerLayerPVPWorldRanking, spawnerLayerPlayerInfo;
    Ref<UISpawner> spawnerLayerPowerupSelection, spawnerLayerPrivateMatch, spawnerLayerFriend;
    Ref<UISpawner> spawnerLayerShop, spawnerLayerChests, spawnerLayerChestOpen, spawnerLayerQuest,
        spawnerLayerAchievement;
    Ref<UISpawner> spawnerLayerCharacter, spawnerLayerSkills;
    Ref<UISpawner> spawnerLayerPopNewReward, spawnerLayerPopNewSkill, spawnerLayerPopNewCharacter;
    Ref<UISpawner> spawnerLayerAlert, spawnerLayerPromptConfirmMessage, spawnerLayerPromptSpendGem,
        spawnerLayerPromptPurchase;
    Ref<UISpawner> spawnerLayerPromptNotEnoughGem, spawnerLayerPromptNotEnoughCoin, spawnerLayerPromptQuestReset,
        spawnerLayerBuyStamina;

    // Filled by the views.

    Ref<Label> playername, coin, diamond, lv, staminaCount, staminaTime, playerExpText, channelText;
    Ref<Image> genderImage, playerExpFillImage, channelBg;
    Ref<Object> characterStand, chestLock, ReconnectScreen;
    Ref<Object> newTopIndicator, newCharIndicator, newShopItemIndicator, newMissionIndicator, newAchievementIndicator;

private:
    void RefreshExperience(const User& user);
    void UpdateNewItemIndicators();
    void MarkItemAsReadOnLocal(const std::string& itemName);
    UILayer* ShowBanner(const Popup& popup);

    Ref<LayerMessage> screenMask;
    Ref<LayerShop> layerShop;
    Ref<SkeletonGraphic> character;
    std::string characterId;
};

}  // namespace glintrove
