#pragma once

#include <string>
#include <vector>

#include "battle/field/battle_object_records.h"
#include "battle/flow/battle_records.h"
#include "core/state/cache.h"
#include "core/state/game_settings.h"
#include "menu/building.h"
#include "menu/wallet.h"
#include "social/clan/clan_records.h"
#include "tutorial/tutorial_gift.h"

// Who the local player is and what they own.
struct PlayerInformation {
    PlayerInformation();

    // Null for what the player does not own.
    C_PlayerAmmo* FindAmmo(int ammoId);
    C_PlayerTank* FindTank(int tankId);
    int AmmoLevel(int ammoId) const;  // 1 when not owned

    std::vector<C_PlayerAmmo> PlayerAmmoes;
    std::vector<C_PlayerTank> PlayerTanks;
    std::string Name = "Guest";
    std::string PlayerID;  // the only login credential: never shown or logged
    std::string DisplayId;
    std::string Gmail;
};

// The player's choices and standing, as the menus show them.
struct ProfileData {
    int SelectedTankId = 0;
    int SelectedTankLevel = 0;
    std::string SelectedTankSkin;
    int AvatarId = 1;
    int Arena = 1;
    bool NewArena = false;  // reached but not yet announced
    int XPLevel = 0;
    int XP = 0;
};

// The home base and the trophy counter.
struct MenuData {
    Building MetalCollector{Building::kMetalCollector};
    Building IronMill{Building::kIronMill};
    int Trophy = 0;
    int LastTrophy = 0;
};

// The battle being joined. It starts out as a test battle, so that the battle scene can be opened on its own.
struct BattleDatas {
    BattleDatas();

    std::string gameId;
    std::vector<BattleObjectGift> battleObjectGifts;
    std::vector<C_PlayerAmmo> AIAmmoList;
    bool TrainMode = false;
    std::vector<C_PlayerState> players;
    int playersCount = 0;
    int team = 1;  // the local player's
    int BackgroundId = 7;
    int MapId = 12;
};

// Which kind of chest the player has chosen to fight for.
struct SelectWeapons {
    bool SpecialChest = false;
};

// The state that outlives every scene. Screens read and write it directly; the server's answers replace whole
// records rather than patch them.
namespace SharedInfo {

// Notes that one screen leaves for the next, which clears them.
extern std::string ShopSceneScrollTo;  // "Gem", "Metal" or "OccasionPacks"
extern std::string MainMenuStartPage;  // "BattlePass"
extern int TankShopScrollToTankId;     // -1: the selected tank
extern int AmmoShopScrollToBulletId;   // -1: none

extern PlayerInformation playerInfo;
extern std::vector<GameBullet> bullets;  // the deck taken into battle
extern Cache cache;
extern BattleDatas battleData;
extern MenuData menuData;
extern Resource resources;
extern GameSettings settings;
extern ProfileData profileData;
extern std::string IP;        // the server's host, with or without a port
extern std::string InsideIP;  // the host of the server inside the game; "" while the game plays on another
extern SelectWeapons selectWeapons;
extern PlayerClan playerClan;
extern std::vector<TutorialGift> TutorialGifts;

// An empty gift for a step that has none.
TutorialGift GetTutorialGift(int stepId);

}  // namespace SharedInfo
