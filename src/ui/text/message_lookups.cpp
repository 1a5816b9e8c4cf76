/*
 * Turns game values such as ammo ids, chest indexes, arena numbers and enum values into message
 * numbers, and fetches their texts through GetMessage. A run of messages is reached by adding the
 * value to the number of its first message, while an enum goes through a switch that names each
 * message. FromRange keeps a value inside its run; the plain sums pass on what they are given, and
 * a number without a text comes back from GetMessage as "" with a logged error. GetMessage loads
 * the table by itself when it is empty, so these lookups need no earlier call.
 */
#include <algorithm>

#include "battle/shot/game_bullet.h"
#include "core/enums.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "msg/common.h"
#include "msg/locations.h"
#include "msg/news.h"
#include "msg/pass.h"
#include "msg/speeches.h"
#include "social/clan/clan_records.h"
#include "ui/text/message_manager.h"

namespace {

// An ammo range holds the places 0 to 199, so the names end at 1900 + 199 = 2099 and the short
// descriptions at 2400 + 199 = 2599, just below the descriptions. Tank names follow the ammo names
// for ids from 1: tank 1 is 2099 + 1 = 2100.
constexpr int kAmmoNames = 1900;
constexpr int kAmmoShortDescriptions = 2400;
constexpr int kAmmoDescriptions = 2600;
constexpr int kTankNames = 2099;
constexpr int kTankStories = 10000;
constexpr int kMissionChestIndex = 5;

// The rage card's id is far beyond the others, so it takes the last place of each ammo range.
int AmmoPlace(int ammoId) {
    constexpr int kLastPlace = 199;
    return ammoId == kRageAmmoId ? kLastPlace : ammoId;
}

// The text for `value` in a range that starts with the text for `lowest`. A value outside gets the nearer end.
std::string FromRange(MessageId first, int value, int lowest, int highest) {
    // For 150 in a run from 1 to 100 the clamp gives 100, and so first + 99; 0 becomes 1 and gives
    // first itself.
    return MessaageManager::GetMessage(first + std::clamp(value, lowest, highest) - lowest);
}

}  // namespace

std::string MessaageManager::GetBulletName(int ammoId) {
    return GetMessage(kAmmoNames + AmmoPlace(ammoId));
}

std::string MessaageManager::GetBulletDiscription(int ammoId) {
    return GetMessage(kAmmoDescriptions + AmmoPlace(ammoId));
}

std::string MessaageManager::GetBulletShortDiscription(int ammoId) {
    return GetMessage(kAmmoShortDescriptions + AmmoPlace(ammoId));
}

std::string MessaageManager::GetBulletTypeName(AmmoType type) {
    // A value without a case gives "" and logs nothing, since GetMessage is not reached.
    switch (type) {
        case AmmoType::Ligh: return GetMessage(msg::LightAmmo);
        case AmmoType::Medium: return GetMessage(msg::MediumAmmo);
        case AmmoType::Heavy: return GetMessage(msg::HeavyAmmo);
        default: return "";
    }
}

std::string MessaageManager::GetAmmoResourceName(int number) {
    return FromRange(msg::FirstAmmoResourceName, number, 1, 50);
}

std::string MessaageManager::GetChestName(int index) {
    // The pass chests have a run of their own, counted from their first index: index 7 gives
    // FirstPassChestName + 1. The mission chest, at index 5 just before them, has a single
    // message, and the remaining indexes count from FirstChestName.
    constexpr int kFirstPassChest = 6, kLastPassChest = 9;
    if (index >= kFirstPassChest && index <= kLastPassChest) {
        return GetMessage(msg::FirstPassChestName + index - kFirstPassChest);
    }
    return GetMessage(index == kMissionChestIndex ? msg::MissionChestName : MessageId(msg::FirstChestName + index));
}

std::string MessaageManager::GetChestDescription(int index) {
    return GetMessage(msg::FirstChestDescription + index);
}

std::string MessaageManager::GetTankName(int tankId) {
    return GetMessage(kTankNames + tankId);
}

std::string MessaageManager::GetTankStory(int tankId) {
    return GetMessage(kTankStories + tankId);
}

std::string MessaageManager::GetTankType(TankType type) {
    switch (type) {
        case TankType::Attacker: return GetMessage(msg::AttackerTank);
        case TankType::Defensive: return GetMessage(msg::DefensiveTank);
        case TankType::Strategic: return GetMessage(msg::StrategicTank);
        default: return "";
    }
}

std::string MessaageManager::GetArenaNumber(int arena) {
    // Only arenas 1 to 5 lie in one run, where arena 3 gives FirstArenaNumber + 2; 6 and 7 have
    // messages of their own. Other numbers give "" without a logged error.
    if (arena == 6) return GetMessage(msg::SixthArenaNumber);
    if (arena == 7) return GetMessage(msg::SeventhArenaNumber);
    return arena >= 1 && arena <= 5 ? GetMessage(msg::FirstArenaNumber + arena - 1) : "";
}

std::string MessaageManager::GetArenaName(int index) {
    return FromRange(msg::FirstArenaName, index, 0, 19);
}

std::string MessaageManager::GetInboxMessage(int number) {
    // The name goes into the returned text and not into the table, so each call uses the name the
    // player has at that time.
    return ReplaceAll(FromRange(msg::FirstInboxText, number, 1, 100), "%displayname%", SharedInfo::playerInfo.Name);
}

std::string MessaageManager::GetInboxMessageTitle(int number) {
    return FromRange(msg::FirstInboxTitle, number, 1, 100);
}

std::string MessaageManager::GetUpdateDescription(int versionCode) {
    // Version codes above 99 share the last note, and negative ones the first.
    return FromRange(msg::FirstUpdateNote, versionCode, 0, 99);
}

std::string MessaageManager::GetTutorialMessage(int number) {
    return FromRange(msg::FirstTutorialSpeech, number, 0, 500);
}

std::string MessaageManager::GetBanReason(BanReason reason) {
    switch (reason) {
        case BanReason::TemporaryBanForSwearing: return GetMessage(msg::TemporaryBanForSwearing);
        case BanReason::TemporaryBanForCheating: return GetMessage(msg::TemporaryBanForCheating);
        case BanReason::PermanentBanForSwearing: return GetMessage(msg::PermanentBanForSwearing);
        case BanReason::PermanentBanForCheating: return GetMessage(msg::PermanentBanForCheating);
        default: return "";
    }
}

std::string MessaageManager::GetLocationName(int locationId) {
    // A negative id counts as 0 and gives the text of Everywhere. The sum is made in double
    // because a very large id could overflow an int.
    return GetMessage(ToInt(static_cast<double>(msg::Everywhere) + std::max(locationId, 0)));
}

std::string MessaageManager::GetclanPostName(ClanPost post) {
    switch (post) {
        case ClanPost::Elder: return GetMessage(msg::ClanElder);
        case ClanPost::CoLeader: return GetMessage(msg::ClanCoLeader);
        case ClanPost::Leader: return GetMessage(msg::ClanLeader);
        // Unlike the other enum lookups, this one has a text for every remaining value: it reads
        // as a plain member.
        default: return GetMessage(msg::ClanMember);
    }
}
