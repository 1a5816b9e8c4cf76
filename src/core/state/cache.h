#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/shot/game_bullet.h"
#include "core/state/game_config.h"
#include "core/state/table_records.h"
#include "garage/ammo/ammo_records.h"
#include "garage/skins/skin_records.h"
#include "garage/tanks/tank_records.h"
#include "menu/building_levels.h"
#include "progression/pass/pass_records.h"
#include "progression/referral/referral_records.h"
#include "shop/catalogue/shop_records.h"
#include "shop/chests/chest_records.h"
#include "social/profile/profile_records.h"

// The battle pass as last heard from the server, and what the menu's pass button last showed.
struct cacheBattlePassInfo {
    int lastStars = -1;  // -1 until the button has shown a count
    int lastNotClaimedRewards = 0;
    DateTime nextSeasonDateTime;
    int currentPassStars = 0;
    int prevPassStars = 0;
    std::optional<BattlePass> currentPass;
    std::optional<BattlePass> prevPass;
    std::optional<BattlePassMetaData> currentPassMetaData;
    std::optional<BattlePassMetaData> prevPassmetaData;
};

// The server's static tables, and a few answers that several screens share. Sign-in replaces the tables; the
// built-in rows are what a new player's first battle is fought with, before any table has arrived.
//
// A look-up gives the first row that matches, or null. The pointer is good until the table is next replaced.
struct Cache {
    Cache();

    const GameBullet* GetBullet(int ammoId) const;
    // 1 for a level or a weight class without a multiplier.
    float DamageMultiplier(AmmoType weightClass, int level) const;

    const C_RageLevel* RageRowOfLevel(int level) const;
    const C_RageLevel* RageRowHolding(int rage) const;
    int RageLevelOf(int rage) const;  // 0 when no row holds it

    const C_TankInfo* FindTank(int tankId) const;
    const C_TankInfo* FindTank(int tankId, int level) const;
    const C_TankInfo* NearestTank(int tankId, int level) const;  // null only for an unknown tank
    std::vector<C_TankInfo> TankRows(int tankId) const;
    const TankSkins* SkinsOf(int tankId) const;
    const SkinDetail* FindSkin(int tankId, std::string_view skinId) const;

    const C_Arena* FindArena(int arena) const;
    int LastArena() const;                                // the highest arena of the table, 0 before it arrives
    float BattleObjectHealthMultiplier(int arena) const;  // 1 outside the table
    const C_ArenaChest* FindChest(ChestType kind) const;
    const C_ChestContent* ChestContent(ChestType kind, int arena) const;

    const C_Avatar* FindAvatar(int avatarId) const;
    bool AvatarIsFemale(int avatarId) const;
    const DownloadableAsset* FindAsset(std::string_view name) const;

    // The tables. Those without built-in rows are empty until they arrive.
    std::vector<GameBullet> AllBulletsInfo;
    std::vector<UpdateAmmoValue> updateAmmoValues;
    std::vector<AmmoUpdateRequire> ammoUpdateRequires;
    std::vector<C_RageLevel> rageLevels;
    std::vector<C_TankInfo> AllTanks;
    std::vector<TankSkins> skins;
    std::vector<C_Avatar> avatars;
    BuildingLevels biuldingLevels;
    std::vector<C_Arena> arenas;
    std::vector<float> battleObjectHealthMultiplierInArena;
    std::vector<C_ArenaChest> allChests;
    std::vector<C_MainQuestDetails> mainQuests;
    std::vector<ReferralFriendGift> referralFriendGifts;
    std::vector<DownloadableAsset> downloadableAssets;
    GameConfig gameConfigs;

    // The shared answers; none until they arrive.
    std::optional<std::vector<C_ArenaBundle>> ArenaBundles;
    std::optional<std::vector<C_ArenaBundle>> SpecialBundles;
    std::optional<std::vector<C_OccasionPack>> ShopOccasionPacks;
    std::optional<C_ChestPreview> ShopChest1;
    std::optional<C_ChestPreview> ShopChest2;
    std::optional<C_ChestPreview> ShopChest3;
    std::optional<C_ShopDetail> ShopDetails;
    std::optional<ReferralFriendsData> referralFriendsData;
    cacheBattlePassInfo CacheBattlePass;
    bool InstagramGiftRecieved = true;
};
