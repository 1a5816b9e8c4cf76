#pragma once

#include <span>
#include <string_view>

// The small enumerations that every part of the game shares.

enum class ResourceType { Metal, Gem, Toman, Experience, Coin, Trophy, Video, Free, ReferralTankKey, PassStar };

enum class ChestType {
    NONE,
    AmmoPack,
    WarPack,
    ManoeuvrePack,
    LogisticsPack,
    RoyalPack,
    MissionPack,
    PassChest1,
    PassChest2,
    PassChest3,
    PassChest4,
};

// An ammo's weight class.
enum class AmmoType { None, Ligh, Medium, Heavy, Hidden };

enum class AmmoElement { Misc, Ice, Explosion, Fire, Poison, Electric, Meca, Magic, Heal, Repair, Shield };

// The kind of a shop item or reward.
enum class ShopStuffType {
    Metal,
    Gem,
    Ammo,
    Chest,
    BoostMetalCollector,
    BoostBattleMetalReward,
    Avatar,
    Tank,
    UnknownAmmo,
    UnknownTank,
    Video,
};

enum class TankType { Attacker = 1, Defensive, Strategic };

enum class BanReason {
    NotBan = -1,
    TemporaryBanForSwearing,
    TemporaryBanForCheating,
    PermanentBanForSwearing,
    PermanentBanForCheating,
};

// The names under which the device cache stores an enumeration, indexed by value.
std::span<const std::string_view> EnumNames(ResourceType);
std::span<const std::string_view> EnumNames(ChestType);
std::span<const std::string_view> EnumNames(AmmoType);
std::span<const std::string_view> EnumNames(AmmoElement);
std::span<const std::string_view> EnumNames(ShopStuffType);
std::span<const std::string_view> EnumNames(TankType);
