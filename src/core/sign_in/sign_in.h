#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class Image;
class Label;
class SceneCrossFade;
struct AmmoCatalogue;
struct C_Arena;
struct C_ArenaBundle;
struct C_ArenaChest;
struct C_Avatar;
struct C_Level;
struct C_MainQuestDetails;
struct C_OccasionPack;
struct C_PlayerInfo;
struct C_TankInfo;
struct DownloadableAsset;
struct GameConfig;
struct ReferralFriendGift;
struct SceneLoad;
struct TankSkins;
struct TutorialGift;

// The device's games account, and the game account that the server says is bound to it.
struct GmailAccount {
    static constexpr const char* kUnavailable = "ERROR";

    std::string Address;
    std::string PlayerId;
    std::string DisplayName;
};

// The scene that every run, and every restart of the login, passes through. It opens a new socket; then a stored
// player logs in, has version, bundles and tables checked and goes to the main menu, while a device without one is
// offered its owner's account or goes to the first battle.
class SignIn final : public Component {
public:
    static inline bool ChangeIPSceneChecked = false;
    static inline bool AnalyticsInitialized = false;

    // The scene's layout calls this before it makes any label.
    static void ApplyStoredLanguage();

    float fakeTime = 10;  // the seconds that the first half of the bar takes
    Ref<Label> txtTip;
    Ref<Label> txtDownloading;
    Ref<Label> txtLoadingPercent;
    Ref<Image> LoadingBar;
    Ref<Object> LoadingCanvas;
    Ref<SceneCrossFade> crossFade;

private:
    using Assets = std::vector<DownloadableAsset>;

    void Setup() override;
    void Launch() override;
    void FrameStep() override;

    // Asks at once and then every second, until the call is cancelled by its name.
    template <class Action>
    void Poll(std::string name, Action ask, float delay = 0) {
        InvokeRepeating(std::move(name), delay, 1, std::move(ask));
    }

    // Connection, login and version: sign_in.cpp
    void StartContinue();
    void Login();
    void loginComplete(const C_PlayerInfo& player);
    void GetVersion();
    void GetVersionComplete(int major, int minor);
    void Banned(BanReason reason, DateTime until);
    void WaitForServerUpdate();
    bool Halt();

    // The bar and the next scene: loading_bar.cpp
    void LoadNextScene();
    void FakeValue();
    void ShowProgress(float share);
    Sequence LoadAsync();

    // Asset bundles: bundle_check.cpp
    void PollDownloadableAssets();
    void GetDownloadableAssetsComplete(const Assets& assets);
    Sequence DownloadAssetBundles(Assets pending, Assets all);
    void ShowDownloadProgress(std::int64_t bytes, std::int64_t total);
    void ContinueAfterBundles();
    void FailDownload(const std::string& reason);
    void FailToStore();

    // Static tables: static_tables.cpp
    void LoadData();
    void LoadCacheFromClient();
    void LoadCacheFromServer();
    void RequestBundle();
    bool HasAllTables() const;
    void requestAvailableAmmoBuyComplete(const AmmoCatalogue& catalogue);
    void RequestAvailableTankBuyComplete(const std::vector<C_TankInfo>& tanks);
    void GetEncLevelsComplete(const std::vector<C_Level>& levels, const std::vector<C_Arena>& arenas,
                              const std::vector<C_ArenaChest>& chests, const std::vector<C_MainQuestDetails>& quests);
    void getTutorialStepsComplete(const std::vector<TutorialGift>& gifts);
    void getGameConfigsComplete(const GameConfig& config);
    void RequestReferralGiftsComplete(const std::vector<ReferralFriendGift>& gifts);
    void RequestSkinsComplete(const std::vector<TankSkins>& skins);
    void RequestAvailableAvatarsComplete(const std::vector<C_Avatar>& avatars);
    void getBundlesComplete(const std::vector<C_ArenaBundle>& arena, const std::vector<C_ArenaBundle>& special,
                            const std::optional<std::vector<C_OccasionPack>>& packs);

    // A device without a player: new_player.cpp
    void StartAsNewPlayer();
    void CheckGMail();
    void checkGmailComplete(const std::string& playerId, const std::string& displayName);
    void RestoreAccount();
    void DeclineAccount();
    void InitialForFirstStepTutorial();
    void InitialForFirstStepTutorial_Continue();

    // Requests repeat, so answers do; only the first of each kind acts, and none once sign-in has been halted.
    bool halted_ = false;
    bool loggedIn_ = false;
    bool versionKnown_ = false;
    bool assetsListed_ = false;

    int serverVersionMinor = 0;
    float fakeValue = 0;
    std::string sceneNameToLoad;
    std::shared_ptr<SceneLoad> ao;
    bool cacheLoaded = false;  // the next scene's load has been started

    bool cacheAvailableAmmo = false;
    bool cacheAvailableTanks = false;
    bool cacheBundles = false;
    bool cacheLevels = false;
    bool cacheTutorialGifts = false;
    bool cacheSettings = false;
    bool cahceReferralGifts = false;
    bool cacheSkins = false;
    bool cacheAvatars = false;

    GmailAccount gmailAccount;
    bool gmailAccountInfoRecieved = false;
    bool restoreAnswered_ = false;
    bool isTutorialLoading = false;
    int secondsWithoutAddress_ = 0;
};
