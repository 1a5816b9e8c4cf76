#pragma once

#include <string>
#include <vector>

// The keys of everything the game keeps in the device's settings store. Devices in the field hold these texts, so
// a key keeps its spelling even where its name here differs.
namespace PlayerPrefKeys {

inline constexpr const char* PlayerId = "playerid";
inline constexpr const char* GoogleLoggedIn = "IsGoogleLoggedIn";  // the account's address; "" when signed out

// The player's switches.
inline constexpr const char* Language = "Language";
inline constexpr const char* PlayMusic = "PlayMusic";
inline constexpr const char* PlaySFX = "SFX";
inline constexpr const char* PlayDialog = "DialogSFX";
inline constexpr const char* ActiveNotifications = "ActiveNotifications";
inline constexpr const char* ActiveVibration = "ActiveVibration";

// The server's tables as XML, and the versions they belong to.
inline constexpr const char* VersionMinor = "VersionMinor";
inline constexpr const char* VersionMajor = "VersionMajor";
inline constexpr const char* CacheAmmo = "CacheAmmo";
inline constexpr const char* CacheTank = "CacheTank";
inline constexpr const char* CacheGameConfigs = "CacheGameConfigs";
inline constexpr const char* CacheLevels = "CacheLevels";
inline constexpr const char* CacheTutorialGifts = "CacheTutorialGifts";
inline constexpr const char* CacheUpdateAmmoValue = "CacheUpdateAmmoValue";
inline constexpr const char* CacheArena = "CacheArena";
inline constexpr const char* CacheChests = "CacheChests";
inline constexpr const char* CacheRageLevels = "CacheRageLevels";
inline constexpr const char* CacheAmmoUpdateRequire = "CacheAmmoUpdateRequires";
inline constexpr const char* CacheMainQuests = "CacheMainQuests";
inline constexpr const char* CacheReferralFriendsGifts = "CacheReferralFriendsGifts";
inline constexpr const char* CacheAvatars = "CacheAvatars";
inline constexpr const char* CacheSkins = "CacheSkins";

// What the player has already seen or been told.
inline constexpr const char* LastMessageSeenDate = "LastMessageSeenDate";
inline constexpr const char* HaveRateBefore = "HaveRateBefore";
inline constexpr const char* LastVersionCode = "LastVersionCode";
inline constexpr const char* LowAmmoPayloadDisplayed = "LowAmmoWeightDisplayed";
inline constexpr const char* LastOccPackIdes = "LastOccPackIdes";
inline constexpr const char* LastArenaBUndleIdes = "LastArenaBUndleIdes";
inline constexpr const char* LastSpecialBundleIdes = "LastSpecialBundleIdes";
inline constexpr const char* DialogContactUsDisplayed = "DialogContactUsDisplayed";
inline constexpr const char* LastArena = "lastarena";
inline constexpr const char* MaxArena = "maxarena";
inline constexpr const char* FirstSlotFulled = "FirstSlotFulled";
inline constexpr const char* BattleRewardCompleted = "BattleRewardCompleted";

// What the menu and the shop show until the server has answered.
inline constexpr const char* MenuDisplayName = "MenuDisplayName";
inline constexpr const char* MenuGold = "MenuGold";
inline constexpr const char* MenuGoldStorageMax = "MenuGoldStorageMax";
inline constexpr const char* MenuExp = "MenuExp";
inline constexpr const char* MenuExpMin = "MenuExpMin";
inline constexpr const char* MenuExpMax = "MenuExpMax";
inline constexpr const char* AmmoData = "ammodata";

// What is the device's, whatever the server played on. Every other key belongs to the server whose player id the device
// holds beside it: its tables, and what the game noted of that account.
inline std::vector<std::string> DeviceKeys() {
    return {Language,        PlayMusic,      PlaySFX,        PlayDialog, ActiveNotifications,
            ActiveVibration, HaveRateBefore, LastVersionCode};
}

// The deck used for a tank that has none saved.
inline constexpr const char* LastLightBullets = "lastLightbullets";

inline std::string TankDeck(int tankId) {
    return (tankId < 10 ? "tankDeck0" : "tankDeck") + std::to_string(tankId);
}

// The kind of chest last seen in a slot, by its index from 0; -1 once that chest was opened. An empty slot leaves
// it as it was.
inline std::string ChestSlot(int slotNumber) {
    return "CHSlot" + std::to_string(slotNumber);
}

}  // namespace PlayerPrefKeys
