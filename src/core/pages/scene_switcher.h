#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "social/clan/clan_records.h"

class DoorCanvaseController;
class SelectBullet;
struct BattleObjectGift;
struct C_PlayerAmmo;
struct C_PlayerState;
struct SceneLoad;

// Shows one of the main menu scene's five pages at a time, works the doors, and hands a found battle over to the
// battle scene. It also takes the answers that belong to no single page.
class SceneSwitcher final : public Component {
public:
    static constexpr const char* SCENE_MENU = "MAINMENU";
    static constexpr const char* SCENE_CLAN = "CLAN";
    static constexpr const char* SCENE_SELECTBULLET = "SELECTBULLET";
    static constexpr const char* SCENE_COFFEESHOP = "COFFEESHOP";
    static constexpr const char* SCENE_BATTLEPASS = "BATTLEPASS";

    static inline Ref<SceneSwitcher> instance;

    void ShowMainMenu();
    void ShowClan();
    void ShowSelectWeapon();
    void ShowCoffeeShop();
    void ShowBattlePass();
    void ShowLastScene();

    void CloseDoor(bool isFriendlyBattle, std::string friendlyBattleMessageId);
    void OpenDoor();
    bool DoorIsClosed() const { return _closed; }

    void RequestJoinClan(std::string clanId);
    void LoadPlayerAmmoes();
    // For after a reward: the list counts as missing until the server has sent it again.
    void ReloadPlayerAmmoes();
    // Until the server has answered, the shared ammo list may hold placeholders that no deck must be checked against.
    bool HasAmmoList() const { return hasAmmoList_; }

    // The battle scene loads while the player waits, and is held back until it is shown.
    void LoadBattleScene();
    void ShowBattleScene();
    void CancelShowBattleScene();

    // Each fills the screen. The dialog stack moves under the one that is shown.
    Ref<Object> mainMenuPage;
    Ref<Object> clanPage;
    Ref<Object> deckPage;
    Ref<Object> coffeeShopPage;
    Ref<Object> battlePassPage;
    Ref<SelectBullet> selectBullet;
    Ref<DoorCanvaseController> doorCanvas;

    std::string lastScene;
    std::string thisScene;
    std::vector<ClanMessage> uncommitedClanMessages;  // pushed, and not yet shown by the clan chat
    std::string _friendlyBattleMessageId;             // of the friendly battle that the door is closed for
    int recievedBattleMetalRewardCount = 0;           // today's
    DateTime battleMetalRewardResetTime;

private:
    void Setup() override;

    void ShowPage(const char* name, Object& page);
    void PlaySFX();
    void JoinClanComplete(int status, const std::string& clanId);
    void GetClanMessageComplete(const ClanMessage& message);
    void ShowOwnClan();
    void requestPlayerAmmoComplete(const std::vector<C_PlayerAmmo>& ammo, int rewardCount, DateTime resetTime);
    void joinBattleComplete(const std::string& gameId, const std::vector<C_PlayerState>& players, int backgroundId,
                            int mapId, const std::optional<std::vector<C_PlayerAmmo>>& aiAmmo,
                            const std::vector<BattleObjectGift>& battleObjectGifts);
    void ReportBattleStart(const std::vector<C_PlayerState>& players, int backgroundId);

    std::string requestJoinClanId;
    std::shared_ptr<SceneLoad> asyncOpBattleScene;
    bool isAnalyticsSended = false;
    bool _closed = false;
    bool hasAmmoList_ = false;
};
